// Finding the VISA library: the first name that loads and exports every function,
// or the one library R7320SFP_VISA names.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <visa/VisaLibraryNames.h>

#include "classlib/Library.h"
#include "connection/VisaLibrary.h"

namespace {

// Opens the named library again and compares addresses. A library already loaded is not mapped a
// second time, so equal addresses prove that the functions came from this library and not from
// another that exports the same names.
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
    // Gives back only the reference taken above; the one held for the functions is not touched.
    FreeLibrary(library);
}

TEST(VisaLibrary, AbsentAndIncompleteLibrariesAreSkipped)
{
    // The null ends the list. Load has to pass over a name that does not load and a library
    // without viRead before it reaches the third.
    const char* const names[] = {"libvisa_absent.so", "libfakevisa_noread.so", "libfakevisa_full.so", nullptr};
    std::optional<VisaFunctions> functions = CVisaLibrary::Load(names);
    ASSERT_TRUE(functions);
    ExpectFunctionsOf("libfakevisa_full.so", *functions);
}

TEST(VisaLibrary, TheFirstCompleteLibraryServes)
{
    // Both libraries are complete, so only the order of the names decides.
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

// Sets R7320SFP_VISA for one test (null: unset) and puts back what was there.
class ChosenVisa : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string, because the pointer from getenv may not outlive the setenv calls
        // that follow.
        if (const char* old = std::getenv(VISA_LIBRARY_VARIABLE))
            m_saved = old;
    }

    void TearDown() override { Choose(m_saved ? m_saved->c_str() : nullptr); }

    static void Choose(const char* value)
    {
        if (value != nullptr)
            setenv(VISA_LIBRARY_VARIABLE, value, 1);
        else
            unsetenv(VISA_LIBRARY_VARIABLE);
    }

private:
    std::optional<std::string> m_saved; // nothing: it was unset
};

TEST_F(ChosenVisa, UnsetOrEmptyKeepsTheUsualNames)
{
    // The cast gives both elements the type const char*; nullptr beside a string literal would
    // leave the list without a common type.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        Choose(value);
        // Room for a one-name list: the chosen name and the null that ends it.
        const char* storage[2] = {};
        // Compares pointers: without a choice the usual list itself comes back, not a copy in
        // storage.
        EXPECT_EQ(VisaLibrarySearchList(storage), g_visaLibraryNames) << (value ? "empty" : "unset");
        EXPECT_EQ(VisaLibraryChoice(), nullptr);
    }
}

TEST_F(ChosenVisa, AChosenLibraryIsTheOnlyName)
{
    // Only the list of names is looked at here, so no library needs to exist at this path.
    Choose("/opt/vendor/lib/libvisa.so");
    const char* storage[2] = {};
    const char* const* names = VisaLibrarySearchList(storage);
    ASSERT_NE(names, g_visaLibraryNames);
    EXPECT_STREQ(names[0], "/opt/vendor/lib/libvisa.so");
    EXPECT_EQ(names[1], nullptr);
}

TEST_F(ChosenVisa, ACompleteChoiceServesWithoutAWord)
{
    Choose("libfakevisa_other.so");
    ::testing::internal::CaptureStderr();
    std::optional<VisaFunctions> functions = CVisaLibrary::Load();
    // Fetched before the ASSERT below, which could otherwise leave the test with the capture still
    // running.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(functions);
    ExpectFunctionsOf("libfakevisa_other.so", *functions);
}

// A library choice that must fail, with the part of the printed message that tells why.
struct UnusableChoiceCase {
    const char* title;
    const char* choice;
    const char* reason;
};

void PrintTo(const UnusableChoiceCase& c, std::ostream* out) { *out << c.title; }

// Adds the parameter through WithParamInterface, because ChosenVisa already is a googletest Test
// and TestWithParam would bring in a second one.
class UnusableChoice : public ChosenVisa, public ::testing::WithParamInterface<UnusableChoiceCase> {};

// No other VISA takes its place, and standard error tells which one failed.
TEST_P(UnusableChoice, MeansNoVisaAndIsToldByName)
{
    const UnusableChoiceCase& c = GetParam();
    Choose(c.choice);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(CVisaLibrary::Load());
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Searched for with its quotation marks, so a longer name that merely contains the choice does
    // not pass.
    EXPECT_NE(printed.find(std::string("\"") + c.choice + "\""), std::string::npos) << printed;
    EXPECT_NE(printed.find(VISA_LIBRARY_VARIABLE), std::string::npos) << printed;
    EXPECT_NE(printed.find(c.reason), std::string::npos) << printed;
}

// The first two rows fail at loading, one by path and one by bare name; the third loads but
// exports no viRead.
const UnusableChoiceCase kUnusableChoices[] = {
    {"Missing", "/nonexistent/libvisa.so.0", "cannot be loaded"},
    {"MissingByName", "libvisa_absent.so", "cannot be loaded"},
    {"Incomplete", "libfakevisa_noread.so", "lacks a VISA function"},
};

INSTANTIATE_TEST_SUITE_P(ChosenVisa, UnusableChoice, ::testing::ValuesIn(kUnusableChoices),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
