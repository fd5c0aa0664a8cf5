/*
 * Defines AddImages with an empty body; the set stays unchanged.
 */
#include "resources/SfpResources.h"

void AddImages(ResourceSet&)
{
}
