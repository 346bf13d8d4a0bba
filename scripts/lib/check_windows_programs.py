#!/usr/bin/python3
"""check_windows_programs.py FOLDER VERSION TITLE MAKERS: the installed Windows programs' own
metadata, as Explorer's Properties, Task Manager and the loader read it: a version resource
(FileDescription, ProductName, versions, CompanyName, LegalCopyright), the icon, and an
application manifest with common controls 6, per-monitor DPI awareness v2 and, for a program
that opens files by name, UTF-8 as its code page. Prints each fault and exits 1 on any."""

import sys
import xml.etree.ElementTree as ElementTree

import pefile

RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"

# program: (FileDescription, opens files by name)
PROGRAMS = {
    "acfee.exe": (None, False),  # described by the product's title
    "acfee-calc.exe": ("中央空调收费计算器（命令行）", True),
    "acfee-bills.exe": ("中央空调月度收费", True),
}


def version_strings(pe):
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            if entry.Key == b"StringFileInfo":
                for table in entry.StringTable:
                    return {k.decode(): v.decode() for k, v in table.entries.items()}
    return {}


def resource_types(pe):
    return {entry.id: entry for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries}


def manifest_of(pe, types):
    entry = types[RT_MANIFEST].directory.entries[0].directory.entries[0].data.struct
    return ElementTree.fromstring(pe.get_data(entry.OffsetToData, entry.Size))


def setting(manifest, name):
    found = manifest.find(f".//{name}")
    return None if found is None else (found.text or "").strip()


def check(path, name, version, title, makers):
    description, opens_files = PROGRAMS[name]
    faults = []
    pe = pefile.PE(path)
    strings = version_strings(pe)
    expected = {
        "FileDescription": description or title,
        "ProductName": title,
        "CompanyName": makers,
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": name,
    }
    for key, value in expected.items():
        if strings.get(key) != value:
            faults.append(f"{key} is {strings.get(key)!r}, not {value!r}")
    if not strings.get("LegalCopyright", "").startswith("Copyright "):
        faults.append(f"LegalCopyright is {strings.get('LegalCopyright')!r}")
    types = resource_types(pe)
    if RT_GROUP_ICON not in types or RT_ICON not in types:
        faults.append("no icon")
    if RT_MANIFEST not in types:
        return faults + ["no manifest"]
    manifest = manifest_of(pe, types)
    controls = [identity.get("name") for identity in manifest.iter(f"{ASM_V1}assemblyIdentity")]
    if "Microsoft.Windows.Common-Controls" not in controls:
        faults.append("the manifest asks for no common controls")
    if setting(manifest, f"{SETTINGS_2016}dpiAwareness") != "PerMonitorV2":
        faults.append("the manifest is not per-monitor (v2) DPI aware")
    if setting(manifest, f"{SETTINGS_2005}dpiAware") != "true/pm":
        faults.append("the manifest lacks the per-monitor dpiAware fallback")
    code_page = setting(manifest, f"{SETTINGS_2019}activeCodePage")
    if code_page != ("UTF-8" if opens_files else None):
        faults.append(f"the manifest's code page is {code_page!r}")
    return faults


def main():
    folder, version, title, makers = sys.argv[1:5]
    failed = False
    for name in PROGRAMS:
        for fault in check(f"{folder}/{name}", name, version, title, makers):
            print(f"{name}: {fault}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
