#include <fstream>

#include "tests/support/host_picture.h"
#include "tests/support/image.h"

namespace {

void Describe(std::ostream& out, const char* label, const std::vector<Method>& methods) {
    for (const Method& method : methods) {
        CHECK_MESSAGE(method.function != 0, method.declaration);
        out << label << method.flags << " " << method.declaration
            << (method.setter ? ", assignable\n" : "\n");
    }
}

void Describe(std::ostream& out, const Class& type) {
    out << "class " << type.name << ", version " << type.version << ", flags " << type.flags
        << (type.destructor ? ", with destructor\n" : "\n");
    for (const Property& property : type.properties) {
        const char* writing = property.setter == Property::PlainMember ? ", writable" : ", with setter";
        out << "  property " << property.flags << " " << property.name << " as " << property.type
            << (property.getter == Property::PlainMember ? "" : ", computed")
            << (property.setter ? writing : "") << "\n";
    }
    Describe(out, "  method ", type.methods);
    Describe(out, "  shared ", type.sharedMethods);
    for (const std::string& event : type.events) out << "  event " << event << "\n";
    for (const std::string& constant : type.constants) out << "  constant " << constant << "\n";
}

}  // namespace

// Users' programs are compiled against these texts and flags, so a change here is a change for them.
PLUGIN_TEST("the plug-ins register exactly the published interface") {
    CHECK_EQ(host.pluginVersions, Numbers{9, 9, 9});
    std::stringstream registered;
    for (const Class& type : host.classes) Describe(registered, type);
    Describe(registered, "global ", host.globalMethods);

    std::ifstream published(TESTS_FOLDER "/host/interface.txt");
    for (std::string have, want;
         std::getline(registered, have), std::getline(published, want), registered || published;) {
        REQUIRE_EQ(have, want);
    }
}

TEST_CASE_FIXTURE(BareHost, "a host that knows no entry loads all three without harm") {
    host.withholds = [](const std::string&) { return true; };
    Load();
    CHECK(host.classes.empty());
    CHECK(host.globalMethods.empty());
    CHECK_EQ(host.entriesAsked.count("PluginRegisterClass"), 2);
    CHECK_EQ(host.entriesAsked.count("PluginRegisterMethod"), 6 + 11);
}

PLUGIN_TEST("a missing entry is asked for at every call, and kept once it is there") {
    const Ref picture = NewPicture(1, 1, format::G);
    host.withholds = [](const std::string& entry) { return entry == "PluginNewInstance"; };
    CHECK_FALSE(Succeeded(picture.Call("Clone")));
    CHECK_FALSE(Succeeded(picture.Call("Clone")));
    host.withholds = nullptr;
    CHECK(Succeeded(picture.Call("Clone")));
    CHECK(Succeeded(picture.Call("Clone")));
    CHECK_EQ(host.entriesAsked.count("PluginNewInstance"), 3);
}

TEST_CASE_FIXTURE(BareHost, "a constant whose text cannot be allocated is left out") {
    ledger.RefuseNth(2, HeapRequest);
    Load({"Lumari"});
    const std::vector<std::string>& constants = host.ClassNamed("PictureKZV").constants;
    REQUIRE_EQ(constants.size(), 60);
    CHECK_EQ(constants[1], "ImageFormatRGBA = 2");
    CHECK_EQ(constants[59], "DitherCluster8Matrix = &h0000000A");
}
