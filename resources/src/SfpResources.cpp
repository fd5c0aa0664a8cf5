/*
 * Builds the program's resource set once, on first request, and gives the class library the
 * function that returns it.
 */
#include "resources/SfpResources.h"

const ResourceSet& GetSfpResources()
{
    static const ResourceSet resources = [] {
        ResourceSet set;
        AddStringTable(set);
        AddMenus(set);
        AddDialogTemplates(set);
        AddImages(set);
        return set;
    }();
    return resources;
}

void InstallSfpResources() { AfxSetResourceSet(&GetSfpResources()); }
