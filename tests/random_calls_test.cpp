// Walks the registered tables of all three plug-ins and calls them with hostile arguments. A round passes if
// nothing crashes, no rule of the host is broken, and nothing is held at the end. In most calls the numbers
// are plausible, so that hostile pictures get past the refusals and reach the kernels.
//
// SEED is the first round's seed and ROUNDS the number of rounds, of a thousand calls each.

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "tests/support/host_picture.h"
#include "tests/support/image.h"

namespace {

constexpr int callsPerRound = 1000;
constexpr int usualHostWidth = 19, hostHeight = 11;

// One way into a plug-in: a method, the assignment to one, or the reading or writing of a property.
struct Door {
    std::string name;
    std::string selfType;  // empty when there is no instance
    std::vector<Parameter> parameters;
    std::function<Value(const Ref& self, const Values& arguments)> call;
};

void AddDoors(std::vector<Door>& doors, const std::string& selfType, const std::vector<Method>& methods) {
    for (const Method& method : methods) {
        for (const Access access : {Access::Read, Access::Write}) {
            if (access == Access::Write && !method.setter) continue;
            Door& door = doors.emplace_back(Door{method.declaration, selfType, method.parameters});
            if (access == Access::Write) door.parameters.push_back({"value", method.resultType});
            door.call = [&method, access](const Ref& self, const Values& arguments) {
                return Invoke(method, self, arguments, access);
            };
        }
    }
}

std::vector<Door> DoorsOf(const Host& host) {
    std::vector<Door> doors;
    AddDoors(doors, "", host.globalMethods);
    for (const Class& type : host.classes) {
        AddDoors(doors, Lowercase(type.name), type.methods);
        AddDoors(doors, "", type.sharedMethods);
        for (const Property& property : type.properties) {
            const auto get = [&property](const Ref& self, const Values&) { return self.Get(property.name); };
            const auto set = [&property](const Ref& self, const Values& value) {
                return self.Set(property.name, value[0]), Value();
            };
            doors.push_back({property.name, Lowercase(type.name), {}, get});
            if (property.setter) {
                doors.push_back(
                    {property.name, Lowercase(type.name), {{"value", Lowercase(property.type)}}, set});
            }
        }
    }
    return doors;
}

// How often a method that answers true or false was called, and how often it did its work.
struct Tally {
    int calls = 0, successes = 0;
};

using Tallies = std::map<std::string, Tally>;

class Driver {
public:
    Driver(Host& host, unsigned seed, Tallies& tallies)
        : host_(host), random_(seed), doors_(DoorsOf(host)), tallies_(tallies) {
        std::srand(seed);
        LetTimeFly();
        ledger.largestGrant = 4 << 20;
        host.onYield = [this] { Interfere(); };

        // Not those that give things back, for without them something would have to stay held.
        const std::string missing = OneOf<const char*>(
            {"PluginNewInstance", "REALBuildString", "REALConvertString", "REALGetPropValueInt",
             "REALLoadObjectMethod", "GetEventInstance", "RuntimeUBound", "RuntimeDirectReadIntArray",
             "REALLockPictureDescription", "pluginPictureGraphicsGetter", "newPicture", "REALGetPictureMask",
             "newMemoryBlock", "memoryBlockGetPtr", "PtrToMemoryBlock", "REALpathFromFolderItem",
             "REALSetPropValueString", "REALSetStringEncoding", "REALYieldToRB"});
        if (OneIn(3)) host.withholds = [missing](const std::string& entry) { return entry == missing; };
    }

    void Call() {
        const Door& door = doors_[Below(std::ssize(doors_))];
        INFO(door.name);
        isPlausible_ = !OneIn(3);
        Ref self;
        if (!door.selfType.empty()) self = door.selfType == "picture" ? HostPicture() : SomePicture();
        if (door.name.starts_with("Constructor") && !OneIn(8)) self = host_.New("PictureKZV");
        Values arguments;
        for (const Parameter& parameter : door.parameters) arguments.push_back(Argument(parameter, self));

        if (OneIn(6)) ledger.RefuseNth(1 + Below(OneIn(2) ? 4 : 20));
        try {
            const Value result = door.call(self, arguments);
            if (const Ref* object = std::get_if<Ref>(&result.held)) Keep(*object);
            if (door.name.ends_with(" as boolean")) {
                ++tallies_[door.name].calls;
                tallies_[door.name].successes += result.Boolean();
            }
        } catch (const Raised&) {
            // A sound answer to a bad index or value.
        }
        ledger.EndRefusal();
        if (door.name.starts_with("Constructor")) Keep(self);
    }

private:
    int Below(std::ptrdiff_t limit) { return static_cast<int>(random_() % limit); }
    bool OneIn(int n) { return Below(n) == 0; }

    template <class Choice>
    Choice OneOf(std::initializer_list<Choice> choices) {
        return choices.begin()[Below(std::ssize(choices))];
    }

    // Rectangles fit the usual host picture, and the widest of them reach its edge.
    int PlausibleInteger(const std::string& name) {
        if (name == "mode") return 1 + Below(7);
        if (name == "matrix") return 1 + Below(10);
        if (name == "levels") return 2 + Below(255);
        if (name == "rowsize") return 64 + Below(8);
        if (name.ends_with("imageformat")) return 1 + Below(format::Last);
        if (name.ends_with("width") || name == "w") return 1 + Below(usualHostWidth - 2);
        if (name.ends_with("height") || name == "h") return 1 + Below(hostHeight - 2);
        return name.ends_with("x") || name.ends_with("y") ? Below(3) : HostileInteger(name);
    }

    int HostileInteger(const std::string& name) {
        if (name == "iterations") return Below(5) - 1;
        if (OneIn(10)) {
            return OneOf({INT_MIN, INT_MIN + 1, -65536, -1, 0, 255, 256, 257, 32768, 1 << 24, 1 << 29,
                          1 << 30, INT_MAX - 1, INT_MAX});
        }
        if (name.ends_with("imageformat")) return Below(23);
        if (name == "rowsize") return Below(100);
        return OneIn(8) ? Below(40) - 20 : Below(OneIn(2) ? 3 : 11);
    }

    double Double() {
        if (!OneIn(isPlausible_ ? 12 : 4)) return (Below(2000) - 300) / OneOf({1000.0, 100.0, 3.0});
        return OneOf<double>({NAN, INFINITY, -INFINITY, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, -1e-300, 0, -0.0, 1,
                              -1, 0.5, 45, 90, 4210751, 0x1p31, 1e18});
    }

    Bytes SomeBytes() { return Noise(OneOf({0, 1, 7, 64, 200, 1000, 70000})); }

    Ref SomeArray() {
        Numbers elements(OneOf({0, 1, 24, 25, 25, 25, 25, 256, 300}));
        const bool isWild = OneIn(2);
        for (int& element : elements) element = isWild ? HostileInteger("") : Below(5) - 2;
        return Array(elements);
    }

    Ref HostPicture() {
        Ref& picture = hostPictures_[Below(std::ssize(hostPictures_))];
        if (picture && !OneIn(20)) return picture;
        const int width = OneIn(12) ? 1 + Below(40) : usualHostWidth;
        picture = NoisyHostPicture(width, hostHeight, OneIn(6) ? 16 : OutputDepths[Below(2)]);
        if (OneIn(10)) picture.As<Picture>().flaw = static_cast<Picture::Flaw>(Below(5));
        return picture;
    }

    Ref FreshPicture(int width, int height, int number) {
        if (OneIn(3)) return host_.New("PictureKZV", width, height, number, 0, nil);
        Ref heap = NewPicture(width, height, number);
        const std::int64_t rowSize = std::int64_t{width} * heap.Get("PixelSize").Integer();
        if (OneIn(3) || !heap.Get("Valid").Boolean() || rowSize * height > 1 << 16) return heap;
        return host_.New("PictureKZV", Block(Noise(rowSize * height)), width, height, number,
                         static_cast<int>(rowSize));
    }

    Ref FreshPicture() {
        const int number = OneIn(10) ? format::Scaling : Below(1 + (OneIn(2) ? format::AG : format::Last));
        const int width = OneIn(40) ? 1000 + Below(1100) : Below(25);
        const int height = Below(width > 100 ? 3 : 14);
        Ref picture = FreshPicture(width, height, number);
        if (OneIn(3)) picture.Set("YieldTicks", 1);
        if (OneIn(4)) picture.Set("Factory", Factory());
        return picture;
    }

    Ref SomePicture() {
        Ref& picture = pictures_[Below(std::ssize(pictures_))];
        if (!picture || IsLongWork(picture) || OneIn(12)) picture = FreshPicture();
        return picture;
    }

    // A picture of width 0 may have two thousand million rows, which the plug-ins would patiently visit.
    static bool IsLongWork(const Ref& picture) {
        const Numbers size = Properties(picture, {"Valid", "Width", "Height"});
        return size[0] && std::int64_t{std::max(size[1], 20)} * size[2] > 5000;
    }

    // Memory blocks are not kept, since one from RawRow must not outlive its row.
    void Keep(const Ref& object) {
        if (object && object.Existing().ClassName() == "picturekzv") {
            pictures_[Below(std::ssize(pictures_))] = object;
        }
    }

    Ref Factory() {
        Ref factory = host_.New("PictureFactoryKZV");
        if (OneIn(10)) return factory;
        factory.As<Instance>().onNewPicture = [this](int width, int height, int number) {
            Interfere();
            if (OneIn(4)) return OneIn(3) ? nil : SomePicture();
            return FreshPicture(width, height, OneIn(6) ? Below(23) : number);
        };
        return factory;
    }

    // What a user's code might do in the middle of an operation.
    void Interfere() {
        if (isInterfering_ || !OneIn(12)) return;
        isInterfering_ = true;
        if (OneIn(2)) {
            Call();
        } else if (OneIn(2)) {
            SomePicture().Call("Close");
        } else if (OneIn(2)) {
            for (const Ref& picture : pictures_) {
                if (picture) picture.Call("Constructor", 1, 1, format::RGB);
            }
        } else {
            SomePicture().Set("MappingBlockSize", 0);
        }
        isInterfering_ = false;
    }

    // Often the picture itself, or one that shares its pixels or has its shape.
    Ref PictureArgument(const std::string& name, const Ref& self) {
        if (name == "temp" && !OneIn(4)) return OneIn(2) ? nil : FreshPicture(30, 14, format::Scaling);
        const bool mayBeNil = name == "dest" || !isPlausible_;
        if (!self || OneIn(2)) return mayBeNil && OneIn(2) ? nil : SomePicture();
        const Numbers shape = Properties(self, {"Width", "Height", "ImageFormat"});
        const Ref parent = self.Get("Parent").Object();
        return OneIn(2) ? FreshPicture(shape[0], shape[1], shape[2]) : parent && OneIn(2) ? parent : self;
    }

    Value Argument(const Parameter& parameter, const Ref& self) {
        const std::string& type = parameter.type;
        if (type == "integer") {
            return isPlausible_ ? PlausibleInteger(parameter.name) : HostileInteger(parameter.name);
        }
        if (type == "double") return Double();
        if (type == "boolean") return OneIn(2);
        if (type == "color") return Color{static_cast<int>(random_())};
        if (type == "string") return String{SomeBytes()};
        if (type == "picturekzv") return PictureArgument(parameter.name, self);
        if (OneIn(parameter.name == "mask" ? 3 : isPlausible_ ? 30 : 8)) return nil;
        if (type == "picture") return HostPicture();
        if (type == "memoryblock") return Block(SomeBytes());
        if (type == "integer()") return SomeArray();
        if (type == "folderitem") return Make<FolderItem>(OneOf({"a.tmp", "b.tmp", "no/such/folder"}));
        REQUIRE_EQ(type, "picturefactorykzv");
        return Factory();
    }

    Host& host_;
    std::mt19937 random_;
    std::vector<Door> doors_;
    Tallies& tallies_;
    Ref pictures_[6];
    Ref hostPictures_[5];
    bool isPlausible_ = false;
    bool isInterfering_ = false;
};

}  // namespace

TEST_CASE("random hostile calls") {
    const unsigned first = std::stoul(Setting("SEED", "1"));
    const unsigned rounds = std::stoul(Setting("ROUNDS", "20"));
    Tallies tallies;
    for (unsigned seed = first; seed < first + rounds; ++seed) {
        // Said beforehand, since after a crash nothing can be. The last such line is the one that counts.
        std::fprintf(stderr, "to replay: make random-calls SEED=%u ROUNDS=1\n", seed);
        LoadedHost loaded;
        Driver driver(loaded.host, seed, tallies);
        for (int call = 0; call < callsPerRound; ++call) driver.Call();
    }

    // A run of nothing but refusals would prove little. A short replay has too few calls to tell.
    for (const auto& method : tallies) {
        const Tally tally = method.second;
        INFO(method.first, ": ", tally.successes, " of ", tally.calls);
        if (tally.calls >= 80) CHECK_GE(tally.successes * 10, tally.calls);
    }
}
