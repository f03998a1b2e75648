// AVR device descriptions.
#include "AvrDevice.h"

#include "Ansi.h"
#include "LabelList.h"
#include "OptionString.h"

// When the device's section has no IOLabels key, the name is built from the device, e.g. device
// "DEV" gives "DEV_IOLabels". The two functions below follow the same rule with their own keys.
std::string avrIoLabelSection(const TIniFile& file, const std::string& device)
{
    return file.readString(device, "IOLabels", device + "_IOLabels");
}

std::string avrIoBitLabelSection(const TIniFile& file, const std::string& device)
{
    return file.readString(device, "IOBitLabels", device + "_IOBitLabels");
}

std::string avrOtherLabelSection(const TIniFile& file, const std::string& device)
{
    return file.readString(device, "OtherLabels", device + "_OtherLabels");
}

TAvrDevice avrDevice(const TIniFile& file, const std::string& name, TProcessorProblem& problem)
{
    TAvrDevice d;
    // A device without a section gets the defaults: no ROM limit, every command in all forms, and
    // no I/O address implemented.
    if (!file.hasSection(name))
        return d;
    // This is checked only when the key exists. A value of zero or less, or one that is not a
    // number (readInteger then gives -1), is recorded as damaged, and romWords stays empty.
    if (file.hasKey(name, "ROMWordSize")) {
        const int rom = file.readInteger(name, "ROMWordSize", -1);
        if (rom > 0)
            d.romWords = rom;
        else
            problem.damaged(name, "ROMWordSize", file.readString(name, "ROMWordSize"));
    }
    const std::string listText = file.readString(name, "UndefinedCmds");
    std::string_view list = listText;
    // Each comma-separated item is a command number with an optional trailing letter giving its
    // level. For example, "12B" sets command 12 to level 2, and "12" sets it to 0, meaning not
    // implemented. Blank items are skipped.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string item = ansi::upper(list.substr(0, comma));
        // When no comma is left, the whole rest is consumed so the loop ends.
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (item.empty())
            continue;
        uint8_t level = 0;
        if (item.back() >= 'A' && item.back() <= 'Z') {
            level = static_cast<uint8_t>(item.back() - 'A' + 1);
            item.pop_back();
        }
        int number = 0;
        // Command numbers run from 1 to kAvrCommandCount, and index 0 of levels is unused. A bad
        // item is reported with the whole list as its value.
        if (options::intValue(item, number) && number >= 1 && number <= kAvrCommandCount)
            d.levels[static_cast<std::size_t>(number)] = level;
        else
            problem.damaged(name, "UndefinedCmds", listText);
    }
    const std::string ioSection = avrIoLabelSection(file, name);
    // Only the IOLabels section fills io. Its values must be addresses from 0 to 63 to fit the
    // bitset; any other value is recorded as damaged and skipped.
    for (const auto& [label, value] : file.entries(ioSection)) {
        int address = 0;
        if (options::intValue(value, address) && address >= 0 && address < 64)
            d.io.set(static_cast<std::size_t>(address));
        else
            problem.damaged(ioSection, label, value);
    }
    return d;
}

std::vector<std::pair<std::string, std::string>> avrLabels(const TIniFile& file, const TAvrSettings& s)
{
    TLabelList list;
    // The I/O and other labels are appended in file order. The bit labels go through set, so a bit
    // name that repeats an earlier label replaces that label's value instead of adding a
    // duplicate.
    if (s.predefIO) {
        for (const auto& [name, value] : file.entries(avrIoLabelSection(file, s.procType)))
            list.add(name, value);
        for (const auto& [name, value] : file.entries(avrOtherLabelSection(file, s.procType)))
            list.add(name, value);
    }
    if (s.predefBitIO)
        for (const auto& [name, value] : file.entries(avrIoBitLabelSection(file, s.procType)))
            list.set(name, value);
    std::vector<std::pair<std::string, std::string>> labels = list.take();
    if (s.predefFlags) {
        static const char* const kFlags[] = {"C", "Z", "N", "V", "S", "H", "T", "I"};
        for (int i = 0; i < 8; ++i)
            labels.emplace_back(kFlags[i], std::to_string(i));
    }
    // Names and values are upper-cased only at the end, after duplicates have been resolved.
    for (auto& entry : labels) {
        ansi::toUpperInPlace(entry.first);
        ansi::toUpperInPlace(entry.second);
    }
    return labels;
}
