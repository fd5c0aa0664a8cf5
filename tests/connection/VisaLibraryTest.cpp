// Finding the VISA library: the first name that loads and exports every function.
#include <gtest/gtest.h>

#include "classlib/Library.h"
#include "connection/VisaLibrary.h"

namespace {

void ExpectFunctionsOf(const char* libraryName, const VisaFunctions& functions)
{
    HMODULE library = LoadLibrary(libraryName);
    ASSERT_NE(library, nullptr) << libraryName;
    EXPECT_EQ(reinterpret_cast<void*>(functions.openDefaultRM), GetProcAddress(library, "viOpenDefaultRM"));
    EXPECT_EQ(reinterpret_cast<void*>(functions.findRsrc), GetProcAddress(library, "viFindRsrc"));
    EXPECT_EQ(reinterpret_cast<void*>(functions.findNext), GetProcAddress(library, "viFindNext"));
    EXPECT_EQ(reinterpret_cast<void*>(functions.open), GetProcAddress(library, "viOpen"));
    EXPECT_EQ(reinterpret_cast<void*>(functions.close), GetProcAddress(library, "viClose"));
    EXPECT_EQ(reinterpret_cast<void*>(functions.getAttribute), GetProcAddress(library, "viGetAttribute"));
    EXPECT_EQ(reinterpret_cast<void*>(functions.write), GetProcAddress(library, "viWrite"));
    EXPECT_EQ(reinterpret_cast<void*>(functions.read), GetProcAddress(library, "viRead"));
    FreeLibrary(library);
}

TEST(VisaLibrary, AbsentAndIncompleteLibrariesAreSkipped)
{
    const char* const names[] = {"libvisa_absent.so", "libfakevisa_noread.so", "libfakevisa_full.so", nullptr};
    std::optional<VisaFunctions> functions = CVisaLibrary::Load(names);
    ASSERT_TRUE(functions);
    ExpectFunctionsOf("libfakevisa_full.so", *functions);
}

TEST(VisaLibrary, TheFirstCompleteLibraryServes)
{
    const char* const names[] = {"libfakevisa_other.so", "libfakevisa_full.so", nullptr};
    std::optional<VisaFunctions> functions = CVisaLibrary::Load(names);
    ASSERT_TRUE(functions);
    ExpectFunctionsOf("libfakevisa_other.so", *functions);
}

TEST(VisaLibrary, OnlyIncompleteLibrariesMeanNoVisa)
{
    const char* const names[] = {"libfakevisa_noread.so", "libvisa_absent.so", nullptr};
    EXPECT_FALSE(CVisaLibrary::Load(names));
}

} // namespace
