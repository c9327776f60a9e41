#include "tests/support/fixture.h"

#include <cstdlib>
#include <random>

namespace {

std::mt19937 noiseSource;

}  // namespace

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

void BareHost::Load(const std::vector<std::string>& plugins) {
    noiseSource.seed();
    host.Load(Setting("PLUGIN_FOLDER", "plugins"), plugins);
}

BareHost::~BareHost() {
    for (const Class& type : host.classes) {
        if (type.name == "PictureFactoryKZV") host.Call("PictureFactoryKZV.SetFactory", nil);
    }
    host.onYield = nullptr;
    CHECK_EQ(ledger.Report(), "");
}

Bytes Noise(std::size_t count) {
    Bytes bytes(count);
    for (Byte& byte : bytes) byte = static_cast<Byte>(noiseSource());
    return bytes;
}

Numbers Properties(const Ref& object, std::initializer_list<const char*> names) {
    Numbers values;
    for (const char* name : names) {
        const Value value = object.Get(name);
        values.push_back(std::holds_alternative<bool>(value.held) ? value.Boolean() : value.Integer());
    }
    return values;
}

bool Succeeded(const Value& result) {
    if (const auto* string = std::get_if<String>(&result.held)) return !string->bytes.empty();
    return std::holds_alternative<bool>(result.held) ? result.Boolean() : static_cast<bool>(result.Object());
}

void CheckFailsWhenRefused(unsigned requests, const std::function<Value()>& call) {
    const std::string held = ledger.Report();
    for (int n = 1;; ++n) {
        CAPTURE(n);
        ledger.RefuseNth(n, requests);
        const bool succeeded = Succeeded(call());
        const bool refused = ledger.EndRefusal();
        CHECK_EQ(succeeded, !refused);
        CHECK_EQ(ledger.Report(), held);
        if (refused) continue;
        CHECK_GT(n, 1);
        return;
    }
}

void LetTimeFly() {
    ledger.clock = 1000;
    ledger.clockStep = 16;
}

Ref LoggingFactory(Numbers& log, const std::function<Ref(int width, int height, int format)>& make) {
    Ref factory = Host::Current().New("PictureFactoryKZV");
    factory.As<Instance>().onNewPicture = [&log, make](int width, int height, int format) {
        log.insert(log.end(), {width, height, format});
        return make ? make(width, height, format) : nil;
    };
    return factory;
}
