#include "tests/support/image.h"

PLUGIN_TEST("new pictures come from the owner's factory, else the default one, else the heap") {
    Numbers ownLog, defaultLog;
    Ref ownAnswer, defaultAnswer;
    const Ref owner = NewPicture(1, 1, format::G);
    owner.Set("Factory", LoggingFactory(ownLog, [&](int, int, int) { return ownAnswer; }));
    host.Call("PictureFactoryKZV.SetFactory",
              LoggingFactory(defaultLog, [&](int, int, int) { return defaultAnswer; }));
    const auto create = [&] { return owner.Call("CreatePictureKZV", 4, 5, format::GA).Object(); };

    // An answer is taken for being Valid, whatever its size.
    ownAnswer = NewPicture(1, 1, format::RGB);
    defaultAnswer = NewPicture(2, 2, format::RGB);
    CHECK(create() == ownAnswer);
    CHECK_EQ(ownLog, Numbers{4, 5, format::GA});
    CHECK(defaultLog.empty());
    CHECK(host.Call("PictureKZV.CreatePictureKZV", 1, 1, 1).Object() == defaultAnswer);

    ownAnswer = NewPicture(1, 1, 0);
    CHECK(create() == defaultAnswer);
    owner.Set("Factory", host.New("PictureFactoryKZV"));
    CHECK(create() == defaultAnswer);

    host.Call("PictureFactoryKZV.SetFactory", nil);
    CHECK_EQ(Properties(create(), {"Width", "Height", "ImageFormat"}), Numbers{4, 5, format::GA});
    CHECK_FALSE(Succeeded(owner.Call("CreatePictureKZV", 1, 1, 22)));
    CheckFailsWhenRefused(AnyRequest, create);
}

PLUGIN_TEST("the default factory outlives a handler that clears it") {
    Numbers asked;
    host.Call("PictureFactoryKZV.SetFactory", LoggingFactory(asked, [&](int, int, int) {
                  host.Call("PictureFactoryKZV.SetFactory", nil);
                  CHECK_EQ(ledger.Held(Resource::Object), 1);
                  return nil;
              }));
    CHECK(Succeeded(host.Call("PictureKZV.CreatePictureKZV", 1, 1, 1)));
}
