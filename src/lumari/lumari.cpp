// What Lumari offers: the classes PictureKZV and PictureFactoryKZV.

#include <cstdlib>
#include <ctime>

#include "host/constants.h"
#include "host/plugin_main.h"
#include "lumari/tables.h"
#include "picture/close.h"
#include "picture/factory.h"
#include "picture/file_mapping.h"

ClassDefinition PictureClass{
    .Name = "PictureKZV",
    .DataSize = sizeof(PictureKZV),
    .Destructor = Close,
    .Properties = PictureProperties.data(),
    .PropertyCount = PictureProperties.size(),
    .Methods = PictureMethods.data(),
    .MethodCount = PictureMethods.size(),
    .Constants = PictureConstants.data(),
    .ConstantCount = PictureConstants.size(),
    .Flags = NeedsNoHostPicture,
    .SharedMethods = &PictureSharedMethod,
    .SharedMethodCount = 1,
};

namespace {

const MethodDefinition FactorySharedMethod = Method(SetFactory, "SetFactory(factory as PictureFactoryKZV)");

ClassDefinition FactoryClass{
    .Name = "PictureFactoryKZV",
    .Events = &NewPictureKZVEvent,
    .EventCount = 1,
    .Flags = NeedsNoHostPicture,
    .SharedMethods = &FactorySharedMethod,
    .SharedMethodCount = 1,
};

}  // namespace

void PluginStartup() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    InitAllocationGranularity();
    BuildConstantDeclarations(PictureClass);
    PluginRegisterClass(&PictureClass);
    PluginRegisterClass(&FactoryClass);
}
