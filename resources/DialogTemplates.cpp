/*
 * Defines AddDialogTemplates with an empty body; the set stays unchanged.
 */
#include "resources/SfpResources.h"

void AddDialogTemplates(ResourceSet&)
{
}
