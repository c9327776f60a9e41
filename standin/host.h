// A small host: it loads the built plug-ins, serves their entries, and calls them only through the tables
// that they register. There is one at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <set>
#include <stdexcept>

#include "standin/ledger.h"
#include "standin/objects.h"
#include "standin/platform.h"

namespace standin {

// Thrown by a call during which the plug-in raised an exception. Reads "ClassName: message".
struct Raised : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    static Host& Current();

    void Load(const std::filesystem::path& folder,
              const std::vector<std::string>& plugins = {"Lumari", "Veltra", "Quorix"});

    // A registered class, or the extension of one of the host's.
    const Class& ClassNamed(const std::string& name) const;

    // `New ClassName(arguments)`. Without arguments no constructor runs.
    template <class... Arguments>
    Ref New(const std::string& className, const Arguments&... arguments) {
        Ref object = Make<Instance>(ClassNamed(className));
        if (sizeof...(arguments) > 0) object.Call("Constructor", arguments...);
        return object;
    }

    // A global method, or a shared one such as "PictureFactoryKZV.SetFactory".
    template <class... Arguments>
    Value Call(const std::string& name, const Arguments&... arguments) {
        return CallWithoutInstance(name, {Value(arguments)...});
    }

    Value CallWithoutInstance(const std::string& name, const Values& arguments);

    // What the plug-ins have registered, in order.
    std::vector<int> pluginVersions;
    std::list<Class> classes;
    std::vector<Method> globalMethods;

    // What they have asked for and done.
    std::multiset<std::string> entriesAsked;
    int yields = 0;
    Ref pendingException;

    // Set by the user of the host.
    std::function<bool(const std::string& entry)> withholds;
    std::function<void()> onYield;
    std::function<void(const Object& picture, bool locked)> onPictureLock;

private:
    std::list<Library> libraries_;
};

// Calls one row of a table. `self` is nil for a global or shared method.
Value Invoke(const Method& method, const Ref& self, const Values& arguments, Access access = Access::Read);

// The resolver that plug-ins are handed.
Word ResolveEntry(const char* name);

}  // namespace standin
