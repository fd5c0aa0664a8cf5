// The program's resources as data: string table, menu, dialog templates,
// bitmaps and icon. Each part is filled by its own source file.
#ifndef SFP_RESOURCES_SFPRESOURCES_H
#define SFP_RESOURCES_SFPRESOURCES_H

#include "classlib/Resources.h"

// The complete resource set of the program, built once.
const ResourceSet& GetSfpResources();

// Makes the program's resources the class library's current set.
void InstallSfpResources();

void AddStringTable(ResourceSet& set);
void AddMenus(ResourceSet& set);
void AddDialogTemplates(ResourceSet& set);
void AddImages(ResourceSet& set);

// The application icon drawn at size x size pixels from its design (the icon
// resource is the one of 32); outside the tile it has app_icon::kBackground.
IconResource DrawAppIcon(int size);

#endif
