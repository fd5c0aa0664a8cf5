// Which VISA library the driver takes when R7320SFP_VISA names one: that library
// alone. The library path offers an incomplete libvisa.so.0 and a complete
// libvisa.so; a choice that does not serve never falls back to them.
#include "CDriverLibrary.h"
#include "CFakeVisa.h"

#include <visa/VisaLibraryNames.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kChosenFake = std::string(DRIVER_FAKE_DIR) + "/libvisa.so.0";
const std::string kIncompleteFake = std::string(DRIVER_CHOICE_DIR) + "/libvisa.so.0";

struct VariableCase {
    const char* pszTitle;
    std::string strValue;
    bool bServesChosen; // else no VISA at all
};

void PrintTo(const VariableCase& c, std::ostream* pOut) { *pOut << c.pszTitle; }

class DriverVisaVariable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(DriverVisaVariable, TakesTheNamedLibraryAlone)
{
    const VariableCase& c = GetParam();
    ASSERT_EQ(setenv(VISA_LIBRARY_VARIABLE, c.strValue.c_str(), 1), 0);
    const CFakeVisa onThePath("libvisa.so");
    const CDriverLibrary& api = CDriverLibrary::Get();

    ViSession vi = VI_NULL;
    const ViStatus status = api.init("GPIB0::9::INSTR", VI_FALSE, VI_FALSE, &vi);
    if (c.bServesChosen) {
        ASSERT_EQ(status, VI_SUCCESS);
        EXPECT_EQ(api.trg(vi), VI_SUCCESS);
        EXPECT_EQ(api.close(vi), VI_SUCCESS);
        const CFakeVisa chosen(kChosenFake.c_str());
        EXPECT_EQ(chosen.LogOf("viOpen "), std::vector<std::string>{"GPIB0::9::INSTR"});
        EXPECT_EQ(chosen.LogOf("viAssertTrigger "), std::vector<std::string>{"0"});
    } else {
        EXPECT_EQ(status, CVR7320_ERROR_NO_VISA);
        EXPECT_EQ(vi, static_cast<ViSession>(VI_NULL));
    }
    EXPECT_TRUE(onThePath.Log().empty());
}

const VariableCase kVariableCases[] = {
    {"CompleteByPath", kChosenFake, true},
    {"IncompleteByPath", kIncompleteFake, false},
    {"Missing", "/nonexistent/libvisa.so.0", false},
    {"MissingByName", "libvisa_absent.so", false},
};

INSTANTIATE_TEST_SUITE_P(Choices, DriverVisaVariable, ::testing::ValuesIn(kVariableCases),
                         [](const auto& info) { return std::string(info.param.pszTitle); });

} // namespace
