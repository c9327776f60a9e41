#include "standin/host.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace standin {
namespace {

Host* current = nullptr;

template <class Rows>
const auto& Named(const Rows& rows, const std::string& name) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.name == name; });
    if (found == rows.end()) throw std::logic_error("nothing is registered as " + name);
    return *found;
}

bool IsObjectType(const std::string& type) {
    static const std::set<std::string> others{"", "integer", "int64", "boolean", "double", "color", "string"};
    return !others.contains(type);
}

bool Fits(const Value& value, const std::string& type) {
    if (const Ref* object = std::get_if<Ref>(&value.held)) {
        return *object ? object->Existing().ClassName() == type : IsObjectType(type);
    }
    if (std::holds_alternative<std::int64_t>(value.held)) return type == "integer";
    if (std::holds_alternative<double>(value.held)) return type == "double";
    if (std::holds_alternative<bool>(value.held)) return type == "boolean";
    return type == (std::holds_alternative<Color>(value.held) ? "color" : "string");
}

bool Accepts(const Method& method, const Values& arguments, Access access) {
    std::vector<Parameter> parameters = method.parameters;
    if (access == Access::Write) {
        if (!method.setter) return false;
        parameters.push_back({"value", method.resultType, false});
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i < arguments.size() ? !Fits(arguments[i], parameters[i].type) : !parameters[i].isOptional) {
            return false;
        }
    }
    return arguments.size() <= parameters.size();
}

const Method& Overload(const std::vector<Method>& methods, const std::string& name, const Values& arguments,
                       Access access) {
    for (const Method& method : methods) {
        if (method.name == name && Accepts(method, arguments, access)) return method;
    }
    throw std::logic_error("no overload of " + name + " takes these arguments");
}

// The arguments of one call. The strings made for it live as long as this does.
struct Marshalled {
    void Add(const Value& value) {
        std::visit([this](const auto& held) { arguments.push_back(Convert(held)); }, value.held);
    }

    static MachineArgument Convert(std::monostate) { return Word{0}; }
    static MachineArgument Convert(std::int64_t integer) { return static_cast<Word>(integer); }
    static MachineArgument Convert(double number) { return number; }
    static MachineArgument Convert(Color color) { return Word{color.rgb}; }
    static MachineArgument Convert(const Ref& object) { return reinterpret_cast<Word>(object.Pointer()); }

    // Only the low byte counts, and true need not be 1.
    static MachineArgument Convert(bool boolean) { return Word{boolean ? 0x7F02 : 0x7F00}; }

    MachineArgument Convert(const String& string) {
        return string.bytes.empty() ? Word{0} : reinterpret_cast<Word>(&strings.emplace_back(string));
    }

    std::vector<MachineArgument> arguments;
    std::list<HostString> strings;
};

// Takes over the reference that a returned object or string carries.
Value Unmarshalled(std::uint64_t result, const std::string& type) {
    if (type.empty()) return {};
    if (type == "boolean") return static_cast<Byte>(result) != 0;
    if (type == "integer") return static_cast<int>(result);
    if (type == "int64") return static_cast<std::int64_t>(result);
    if (type != "string") return Ref::Adopt(reinterpret_cast<Object*>(static_cast<Word>(result)));
    const std::unique_ptr<HostString> string(reinterpret_cast<HostString*>(static_cast<Word>(result)));
    return string ? string->Content() : String{};
}

Value CallPlugin(Word function, const Values& arguments, const std::string& resultType) {
    Marshalled marshalled;
    for (const Value& argument : arguments) marshalled.Add(argument);
    Value result = Unmarshalled(CallFunction(function, marshalled.arguments), resultType);
    if (const Ref raised = std::exchange(current->pendingException, nil)) {
        throw Raised(raised.Existing().ClassName() + ": " + raised.As<Exception>().message);
    }
    return result;
}

std::size_t MemberSize(const std::string& type) {
    return type == "boolean" ? 1 : type == "integer" ? 4 : sizeof(Word);
}

}  // namespace

Host::Host() {
    if (std::exchange(current, this)) Violation("there is a host already");
    ledger = {};
}

Host::~Host() {
    withholds = nullptr;
    onYield = nullptr;
    onPictureLock = nullptr;
    libraries_.clear();
    ledger.FreeExemptHeapBlocks();
    current = nullptr;
}

Host& Host::Current() { return *current; }

void Host::Load(const std::filesystem::path& folder, const std::vector<std::string>& plugins) {
    for (const std::string& name : plugins) {
        const Library& library = libraries_.emplace_back(folder / name);
        CallFunction(library.Export("REALPluginMain"), {reinterpret_cast<Word>(ResolveEntry)});
    }
    ledger.ExemptHeapBlocks();
}

const Class& Host::ClassNamed(const std::string& name) const { return Named(classes, name); }

Value Host::CallWithoutInstance(const std::string& name, const Values& arguments) {
    const std::size_t dot = name.find('.');
    const auto& methods =
        dot == std::string::npos ? globalMethods : ClassNamed(name.substr(0, dot)).sharedMethods;
    return Invoke(Overload(methods, name.substr(dot + 1), arguments, Access::Read), nil, arguments);
}

Value Invoke(const Method& method, const Ref& self, const Values& arguments, Access access) {
    Values all = arguments;
    all.resize(std::max(all.size(), method.parameters.size()));
    if (self) all.insert(all.begin(), self);
    return access == Access::Write ? CallPlugin(method.setter, all, "")
                                   : CallPlugin(method.function, all, method.resultType);
}

Value CallMethod(const Ref& self, const std::string& name, const Values& arguments, Access access) {
    const bool isPicture = self.Existing().ClassName() == "picture";
    const Class& type = isPicture ? current->ClassNamed("Picture") : self.As<Instance>().type;
    return Invoke(Overload(type.methods, name, arguments, access), self, arguments, access);
}

Value Ref::Get(const std::string& property) const {
    const Instance& instance = As<Instance>();
    const Property& row = Named(instance.type.properties, property);
    const std::string type = Lowercase(row.type);
    if (row.getter != Property::PlainMember) return CallPlugin(row.getter, {*this}, type);

    std::uint64_t member = 0;
    std::memcpy(&member, instance.data + row.param, MemberSize(type));
    if (IsObjectType(type)) return Share(reinterpret_cast<Object*>(static_cast<Word>(member)));
    return Unmarshalled(member, type);
}

void Ref::Set(const std::string& property, const Value& value) const {
    auto& instance = As<Instance>();
    const Property& row = Named(instance.type.properties, property);
    const std::string type = Lowercase(row.type);
    if (!row.setter || !Fits(value, type)) throw std::logic_error(property + " cannot be set to this");
    if (row.setter != Property::PlainMember) {
        CallPlugin(row.setter, {*this, std::int64_t{row.param}, value}, "");
        return;
    }
    Marshalled marshalled;
    marshalled.Add(value);
    std::memcpy(instance.data + row.param, &std::get<Word>(marshalled.arguments.front()), MemberSize(type));
    if (IsObjectType(type)) instance.assigned[property] = value.Object();
}

}  // namespace standin
