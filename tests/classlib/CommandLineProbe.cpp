// A program of the class library that prints the command line its application
// object is given, for the tests of what Qt's own options leave of it.
#include <cstdio>

#include "classlib/CWinApp.h"

namespace {

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        std::printf("[%s]\n", m_lpCmdLine.c_str());
        return FALSE;
    }
};

CProbeApp theApp;

} // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
