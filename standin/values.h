// The values of the host's language, as the stand-in has them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace standin {

using Byte = std::uint8_t;
using Bytes = std::vector<Byte>;
using Word = std::intptr_t;

// Whatever a plug-in can hold a reference to. A new object has one reference, and dies with its last.
class Object {
public:
    explicit Object(std::string className);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void Lock() { ++references_; }
    void Unlock();
    int References() const { return references_; }
    const std::string& ClassName() const { return className_; }

private:
    std::string className_;
    int references_ = 1;
};

class Value;

// One reference to an object, or nil. Methods and properties are reached by name, through the registered
// tables, and an overload is chosen by the arguments' types.
class Ref {
public:
    Ref() = default;
    Ref(const Ref& other) : Ref(Share(other.object_)) {}
    Ref(Ref&& other) noexcept : object_(other.Release()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->Unlock();
    }

    // Adopt takes over a reference; Share takes a new one.
    static Ref Adopt(Object* object);
    static Ref Share(Object* object);

    Object* Pointer() const { return object_; }
    Object* Release() { return std::exchange(object_, nullptr); }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;

    template <class Class>
    Class& As() const {
        return dynamic_cast<Class&>(Existing());
    }

    template <class... Arguments>
    Value Call(const std::string& method, const Arguments&... arguments) const;

    // `object.Method(arguments) = value`, with the value as the last argument.
    template <class... Arguments>
    void Assign(const std::string& method, const Arguments&... arguments) const;

    Value Get(const std::string& property) const;
    void Set(const std::string& property, const Value& value) const;

    // Throws for nil.
    Object& Existing() const;

private:
    Object* object_ = nullptr;
};

inline const Ref nil;

struct Color {
    int rgb;
};

// The host's empty string is nil, and has no encoding.
struct String {
    Bytes bytes;
    int encoding = 0;
};

class Value {
public:
    Value() = default;
    Value(int integer) : held(std::int64_t{integer}) {}
    Value(std::int64_t integer) : held(integer) {}
    Value(bool boolean) : held(boolean) {}
    Value(double number) : held(number) {}
    Value(Color color) : held(color) {}
    Value(Ref object) : held(std::move(object)) {}
    Value(String string) : held(std::move(string)) {}

    // Each throws when the value is of another type.
    std::int64_t Int64() const { return std::get<std::int64_t>(held); }
    int Integer() const { return static_cast<int>(Int64()); }
    bool Boolean() const { return std::get<bool>(held); }
    String Text() const { return std::get<String>(held); }
    Ref Object() const { return std::get<Ref>(held); }

    std::variant<std::monostate, std::int64_t, bool, double, Color, Ref, String> held;
};

using Values = std::vector<Value>;

enum class Access { Read, Write };

Value CallMethod(const Ref& self, const std::string& name, const Values& arguments, Access access);

template <class... Arguments>
Value Ref::Call(const std::string& method, const Arguments&... arguments) const {
    return CallMethod(*this, method, {Value(arguments)...}, Access::Read);
}

template <class... Arguments>
void Ref::Assign(const std::string& method, const Arguments&... arguments) const {
    CallMethod(*this, method, {Value(arguments)...}, Access::Write);
}

}  // namespace standin
