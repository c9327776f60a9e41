#include "standin/values.h"

#include <stdexcept>

#include "standin/ledger.h"

namespace standin {

Object::Object(std::string className) : className_(std::move(className)) {
    ledger.Take(Resource::Object, this);
}

Object::~Object() { ledger.Give(Resource::Object, this); }

void Object::Unlock() {
    if (references_ <= 0) Violation("a dying object lost another reference");
    if (--references_ == 0) delete this;
}

Ref Ref::Adopt(Object* object) {
    Ref ref;
    ref.object_ = object;
    return ref;
}

Ref Ref::Share(Object* object) {
    if (object) object->Lock();
    return Adopt(object);
}

Object& Ref::Existing() const {
    if (!object_) throw std::logic_error("the object is nil");
    return *object_;
}

}  // namespace standin
