#!/usr/bin/env python3
"""Checks the Debian packages that `make package` built.

For each package: its file list is exactly the expected one (nothing missing,
nothing more, no shared library in a folder the loader searches), its version is
the project's and its dependencies were computed from the binaries. In the
program's package: the desktop entry passes desktop-file-validate, the metainfo
passes appstreamcli validate --no-net and names this release, each hicolor PNG has
its size, and the program sets no run path (it finds its driver library in its
private folder by its own search). Then lintian, failing on errors.
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


class CheckFailure(Exception):
    pass


def run(*command):
    result = subprocess.run(list(command), capture_output=True, text=True)
    if result.returncode != 0:
        raise CheckFailure("%s failed (%d):\n%s%s" % (" ".join(command), result.returncode, result.stdout,
                                                       result.stderr))
    return result.stdout


def field(deb, name):
    return run("dpkg-deb", "--field", deb, name).strip()


def contents(deb):
    """Paths of the package's files and links, without the leading "./"."""
    paths = set()
    for line in run("dpkg-deb", "--contents", deb).splitlines():
        kind, path = line[0], line.split(None, 5)[5].split(" -> ")[0]
        if kind != "d":
            paths.add(path[2:] if path.startswith("./") else path)
    return paths


def loader_folders(multiarch):
    folders = {"lib", "lib64", "usr/lib", "usr/lib64", "usr/local/lib"}
    return folders | {f + "/" + multiarch for f in ("lib", "usr/lib", "usr/local/lib")}


def check_files(name, deb, expected, multiarch):
    found = contents(deb)
    missing, extra = sorted(expected - found), sorted(found - expected)
    if missing or extra:
        raise CheckFailure("%s: missing %s; not expected %s" % (name, missing or "nothing", extra or "nothing"))
    on_loader_path = [p for p in found if re.search(r"\.so(\.|$)", p) and os.path.dirname(p) in loader_folders(multiarch)]
    if on_loader_path:
        raise CheckFailure("%s: shared libraries on the loader's path: %s" % (name, on_loader_path))
    print("%s: %d files as expected, no library on the loader's path" % (name, len(found)))


def check_control(name, deb, version, needed):
    if field(deb, "Package") != name or field(deb, "Version") != version:
        raise CheckFailure("%s: package %s version %s, not %s %s"
                           % (deb, field(deb, "Package"), field(deb, "Version"), name, version))
    depends = field(deb, "Depends")
    absent = [package for package in needed if not re.search(r"(^|, )%s( |,|$)" % re.escape(package), depends)]
    if absent:
        raise CheckFailure("%s: Depends (%s) lacks %s" % (name, depends, absent))
    print("%s %s: Depends: %s" % (name, version, depends))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise CheckFailure("%s is not a PNG file" % path)
    return struct.unpack(">II", head[16:24])


def check_program_files(root, args):
    share = os.path.join(root, args.prefix, "share")
    desktop = os.path.join(share, "applications", args.app_id + ".desktop")
    metainfo = os.path.join(share, "metainfo", args.app_id + ".metainfo.xml")
    run("desktop-file-validate", desktop)
    run("appstreamcli", "validate", "--no-net", metainfo)
    print("desktop-file-validate and appstreamcli validate --no-net: passed")

    releases = ElementTree.parse(metainfo).getroot().findall("./releases/release")
    if not releases or releases[0].get("version") != args.version or releases[0].get("date") != args.date:
        raise CheckFailure("the metainfo's latest release is not %s of %s" % (args.version, args.date))
    with open(desktop) as f:
        entry = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line and not line.startswith("#"))
    if entry.get("Icon") != args.app_id:
        raise CheckFailure("the desktop entry's icon is %s, not %s" % (entry.get("Icon"), args.app_id))
    for size in args.icon_sizes:
        png = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps", args.app_id + ".png")
        if png_size(png) != (size, size):
            raise CheckFailure("%s is %dx%d" % ((png,) + png_size(png)))
    print("metainfo release %s of %s; icons of %s pixels" % (args.version, args.date,
                                                           ", ".join(map(str, args.icon_sizes))))

    program = os.path.join(root, args.prefix, args.bindir, "r7320sfp")
    dynamic = run("readelf", "--dynamic", program)
    if "(RPATH)" in dynamic or "(RUNPATH)" in dynamic:
        raise CheckFailure("the program sets a run path; it finds its driver library by its own search")
    print("the program sets no run path")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--debs", required=True, help="the folder the packages are in")
    parser.add_argument("--version", required=True)
    parser.add_argument("--date", required=True, help="the release date, YYYY-MM-DD")
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--prefix", required=True, help="the packages' install prefix, without the leading /")
    parser.add_argument("--bindir", required=True)
    parser.add_argument("--mandir", required=True)
    parser.add_argument("--driverdir", required=True)
    parser.add_argument("--helpdir", required=True)
    parser.add_argument("--simvisadir", required=True)
    parser.add_argument("--icon-sizes", required=True, type=lambda text: [int(s) for s in text.split(";")])
    args = parser.parse_args()
    args.prefix = args.prefix.strip("/")

    architecture = run("dpkg", "--print-architecture").strip()
    multiarch = run("dpkg-architecture", "-qDEB_HOST_MULTIARCH").strip()
    under = lambda *parts: os.path.join(args.prefix, *parts)  # noqa: E731
    share = lambda *parts: under("share", *parts)  # noqa: E731
    icons = {share("icons", "hicolor", "%dx%d" % (s, s), "apps", args.app_id + ".png") for s in args.icon_sizes}
    icons.add(share("icons", "hicolor", "scalable", "apps", args.app_id + ".svg"))
    packages = {
        "r7320sfp": ({under(args.bindir, "r7320sfp"),
                      under(args.driverdir, "libcvr7320_32.so"),
                      under(args.helpdir, "cvr7320.html"),
                      share("applications", args.app_id + ".desktop"),
                      share("metainfo", args.app_id + ".metainfo.xml"),
                      under(args.mandir, "man1", "r7320sfp.1.gz"),
                      share("doc", "r7320sfp", "copyright"),
                      share("doc", "r7320sfp", "changelog.gz")} | icons,
                     ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"]),
        "r7320sfp-sim": ({under(args.bindir, "r7320-sim"),
                          under(args.simvisadir, "libvisa.so.0"),
                          under(args.mandir, "man1", "r7320-sim.1.gz"),
                          share("doc", "r7320sfp-sim", "copyright"),
                          share("doc", "r7320sfp-sim", "changelog.gz")},
                         ["libc6", "libstdc++6"]),
    }
    try:
        debs = {}
        for name, (files, needed) in packages.items():
            deb = os.path.join(args.debs, "%s_%s_%s.deb" % (name, args.version, architecture))
            if not os.path.isfile(deb):
                raise CheckFailure("no package %s (make package builds it)" % deb)
            check_control(name, deb, args.version, needed)
            check_files(name, deb, files, multiarch)
            debs[name] = deb
        with tempfile.TemporaryDirectory(prefix="sfp-package-") as root:
            run("dpkg-deb", "--extract", debs["r7320sfp"], root)
            check_program_files(root, args)
        lintian = subprocess.run(["lintian", "--fail-on", "error", "--tag-display-limit", "0"] + list(debs.values()),
                                 capture_output=True, text=True)
        report = [line for line in (lintian.stdout + lintian.stderr).splitlines()
                  if not line.startswith("running with root privileges")]
        print("lintian:" + ("\n  " + "\n  ".join(report) if report else " nothing to report"))
        if lintian.returncode != 0:
            raise CheckFailure("lintian found errors")
    except CheckFailure as failure:
        print("FAILED: %s" % failure)
        return 1
    print("packages checked: %s" % ", ".join(os.path.basename(d) for d in debs.values()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
