# The Debian packages, by CPack's DEB generator (`make package`):
#   r7320sfp      the front panel, its driver library, manual and desktop files
#   r7320sfp-sim  the simulator server and the stand-in VISA, for training and
#                 demonstrations (the stand-in in a folder nothing searches)
# Versions from the project's; dependencies from the binaries (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME r7320sfp)
set(CPACK_PACKAGE_VENDOR "Corvane Instruments")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program simulator)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SFP_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SFP_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME r7320sfp)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SUGGESTS r7320sfp-sim)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION [[soft front panel of the Corvane R7320 function generator
A desktop front panel for the Corvane R7320, a 15 MHz function generator on a
VXI card that has no front panel of its own. It finds the instrument through
the VISA library installed on the machine (or the one R7320SFP_VISA names),
opens it through the instrument's driver library, and sets every function,
level, modulation, sweep and trigger on seven panels. Without an instrument it
runs non-live against a simulated one.]])

set(CPACK_DEBIAN_SIMULATOR_PACKAGE_NAME r7320sfp-sim)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_ENHANCES r7320sfp)
set(CPACK_DEBIAN_SIMULATOR_DESCRIPTION [[simulated Corvane R7320 for the soft front panel
A simulated R7320 function generator for training and demonstrations:
r7320-sim serves it over TCP on 127.0.0.1, and a stand-in VISA library (in a
folder of its own, never on the loader's path) serves it, or the server
through socket resources, to the front panel when R7320SFP_VISA names it.]])

include(CPack)
