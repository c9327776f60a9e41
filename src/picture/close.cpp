#include "picture/close.h"

#include <utility>

#include "host/heap_block.h"
#include "host/references.h"
#include "picture/file_mapping.h"

namespace {

void LeaveParentsList(PictureKZV& view) {
    if (!view.LinkToView) return;
    *view.LinkToView = view.NextView;
    if (view.NextView) view.NextView->LinkToView = view.LinkToView;
    view.LinkToView = nullptr;
    view.NextView = nullptr;
}

void DropStorage(PictureKZV& picture) {
    LeaveParentsList(picture);
    if (std::exchange(picture.OwnsPixels, false)) FreeHeapBlock{}(picture.PixelBase);
    if (picture.IsMapping) UnmapRows(picture);
    if (picture.OwnsMapping) ReleaseMapping(picture);
    picture.PixelBase = nullptr;
    picture.RowAccessor = nullptr;
}

// Deepest views first, and without recursion: a caller can nest views as deeply as it likes.
void DropStorageOfViews(PictureKZV& root) {
    PictureKZV* at = &root;
    while (root.FirstView) {
        while (at->FirstView) at = at->FirstView;
        DropStorage(*at);
        at = &DataOf(at->Parent);
    }
}

// The field is cleared first, since dropping a reference can run the user's code, which may call Close again.
template <class Held>
void Release(Held& field) {
    if (field) DropReference{}(std::exchange(field, nullptr));
}

// A chain of views dies link by link in the loop below: a parent that dies there leaves its own parent to the
// loop. If each died from within the one before, a long chain would overflow the stack.
void ReleaseParent(PictureKZV& view) {
    static const PictureKZV* beingReleased = nullptr;
    static REALobject leftToLoop = nullptr;
    if (&view == beingReleased && !leftToLoop) {
        leftToLoop = std::exchange(view.Parent, nullptr);
        return;
    }
    for (REALobject link = std::exchange(view.Parent, nullptr); link;
         link = std::exchange(leftToLoop, nullptr)) {
        beingReleased = &DataOf(link);
        REALUnlockObject(link);
        beingReleased = nullptr;
    }
}

}  // namespace

void Close(REALobject self) {
    PictureKZV& picture = DataOf(self);
    const bool wasClosing = std::exchange(picture.IsClosing, true);
    DropStorageOfViews(picture);
    DropStorage(picture);
    Release(picture.MappingPath);
    ReleaseParent(picture);
    Release(picture.MemoryTarget);
    Release(picture.FilePath);
    Release(picture.Target);
    picture.IsClosing = wasClosing;
}

void CloseAlongWith(PictureKZV& parent, PictureKZV& view) {
    view.NextView = parent.FirstView;
    if (view.NextView) view.NextView->LinkToView = &view.NextView;
    view.LinkToView = &parent.FirstView;
    parent.FirstView = &view;
}
