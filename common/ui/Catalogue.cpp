#include "ui/Catalogue.h"

#include <algorithm>
#include <map>

namespace Catalogue {
namespace {

struct LineNames {
    const char* name;
    const char* caption;
};

constexpr LineNames lines[] = {
    {"common", "پنجره های مشترک"}, {"frame", "امکانات"},     {"donors", "امور دهشمندان"},
    {"volunteers", "داوطلبان"},    {"oneoff", "قبوض موردی"}, {"subscriptions", "امور مشتركين"},
    {"boxes", "قلک هدایا"},        {"orders", "تاج گل"},     {"sacrifice", "خدمات ذبح"},
    {"agents", "امور ماموران"},    {"sms", "ارسال پیامک"},
};

std::map<QString, ScreenEntry>& entries()
{
    static std::map<QString, ScreenEntry> byName;
    return byName;
}

} // namespace

void add(ScreenEntry entry)
{
    const QString name = entry.name;
    if (!entries().emplace(name, std::move(entry)).second)
        qFatal("Two screens are named %s.", qPrintable(name));
}

std::vector<const ScreenEntry*> all()
{
    std::vector<const ScreenEntry*> sorted;
    for (const auto& [name, entry] : entries())
        sorted.push_back(&entry);
    std::ranges::stable_sort(sorted, {}, &ScreenEntry::line);
    return sorted;
}

const ScreenEntry* find(const QString& name)
{
    const auto found = entries().find(name);
    return found == entries().end() ? nullptr : &found->second;
}

const ScreenEntry* find(const std::type_info& type)
{
    const auto found = std::ranges::find_if(entries(), [&](const auto& named) { return *named.second.type == type; });
    return found == entries().end() ? nullptr : &found->second;
}

QString nameOf(Line line)
{
    return lines[int(line)].name;
}

QString captionOf(Line line)
{
    return lines[int(line)].caption;
}

} // namespace Catalogue
