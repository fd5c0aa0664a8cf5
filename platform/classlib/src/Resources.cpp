/*
 * Looks up strings, dialogs, menus, bitmaps and icons by id in the one ResourceSet last given to
 * AfxSetResourceSet; with no set or an unknown id, strings come back empty and the rest null.
 */
#include "classlib/Resources.h"

namespace {

const ResourceSet* g_resources = nullptr;

template <class Map>
const typename Map::mapped_type* Find(const Map& map, UINT id)
{
    auto it = map.find(id);
    return it != map.end() ? &it->second : nullptr;
}

} // namespace

// Only the pointer is kept: the set must outlive its use, as the Find functions return pointers
// into its maps.
void AfxSetResourceSet(const ResourceSet* resources) { g_resources = resources; }

const ResourceSet* AfxGetResourceSet() { return g_resources; }

std::string LoadResourceString(UINT id)
{
    if (g_resources == nullptr) {
        return {};
    }
    const std::string* s = Find(g_resources->strings, id);
    return s != nullptr ? *s : std::string();
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    return g_resources != nullptr ? Find(g_resources->dialogs, id) : nullptr;
}

const MenuTemplate* FindMenuTemplate(UINT id)
{
    return g_resources != nullptr ? Find(g_resources->menus, id) : nullptr;
}

const BitmapResource* FindBitmap(UINT id) { return g_resources != nullptr ? Find(g_resources->bitmaps, id) : nullptr; }

const IconResource* FindIcon(UINT id) { return g_resources != nullptr ? Find(g_resources->icons, id) : nullptr; }
