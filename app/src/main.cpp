// The program: the one application object and the class library's start.
#include "app/SfpApp.h"
#include "classlib/CWinApp.h"
#include "resources/SfpResources.h"

CSfpApp theApp;

int main(int argc, char** argv)
{
    InstallSfpResources();
    return AfxWinMain(argc, argv);
}
