#include "report/windows/designer/Draft.h"

#include <QTransform>

#include <algorithm>

namespace report {
namespace {

constexpr double smallest = 1;
constexpr double newBandHeight = 8;

bool isGroupBand(BandKind kind)
{
    return kind == BandKind::GroupHeader || kind == BandKind::GroupFooter;
}

int firstIndexOf(const Template& layout, BandKind kind)
{
    return int(std::ranges::lower_bound(layout.bands, kind, {}, &Band::kind) - layout.bands.begin());
}

/// The footer of a group's header or the header of its footer; -1 when it has none.
int partnerOf(const Template& layout, int index)
{
    // The innermost header is the last of its kind, and the innermost footer the first.
    const int mirrored = firstIndexOf(layout, BandKind::Data) - 1 + firstIndexOf(layout, BandKind::GroupFooter) - index;
    const bool exists = mirrored >= 0 && mirrored < std::ssize(layout.bands);
    return exists && isGroupBand(layout.bands[index].kind) && isGroupBand(layout.bands[mirrored].kind) ? mirrored : -1;
}

} // namespace

const Object* Draft::object() const
{
    return selection().isEmpty() ? nullptr : &band().objects[selection().last()];
}

void Draft::select(int band, const QList<int>& objects)
{
    state.band = band;
    state.objects = objects;
    endGesture();
    changed.run();
}

void Draft::edit(const std::function<void()>& change, const QString& gesture)
{
    State before = state;
    change();
    if (before.layout != state.layout) {
        if (gesture.isEmpty() || gesture != lastGesture)
            past.push_back(std::move(before));
        future.clear();
        lastGesture = gesture;
    }
    changed.run();
}

void Draft::travel(std::vector<State>& from, std::vector<State>& to)
{
    if (from.empty())
        return;
    to.push_back(std::exchange(state, std::move(from.back())));
    from.pop_back();
    endGesture();
    changed.run();
}

void Draft::keepInside(Object& object, Band& band)
{
    const Band* data = layout().enclosing(band.kind);
    const double inset = data ? data->inset : 0;
    QRectF& rect = object.rect;
    const double tallest = layout().paper.printable().height();
    rect.setSize(rect.size().expandedTo({smallest, smallest}).boundedTo({width() - 2 * inset, tallest}));
    rect.moveTo(std::clamp(rect.x(), inset, width() - inset - rect.width()),
                std::clamp(rect.y(), 0.0, tallest - rect.height()));
    band.height = std::max(band.height, rect.bottom());
}

void Draft::editObjects(const std::function<void(Object&)>& change, const QString& gesture)
{
    edit(
        [&] {
            for (const int index : selection()) {
                Object& object = editedBand().objects[index];
                const QRectF before = object.rect;
                change(object);
                if (object.rect != before)
                    keepInside(object, editedBand());
            }
        },
        gesture);
}

void Draft::addObjects(const std::vector<Object>& objects)
{
    edit([&] {
        state.objects.clear();
        for (Object object : objects) {
            keepInside(object, editedBand());
            state.objects << int(band().objects.size());
            editedBand().objects.push_back(object);
        }
    });
}

void Draft::removeObjects()
{
    edit([&] {
        std::ranges::sort(state.objects, std::greater());
        for (const int index : std::exchange(state.objects, {}))
            editedBand().objects.erase(band().objects.begin() + index);
    });
}

std::vector<Object> Draft::selectedObjects() const
{
    std::vector<Object> objects;
    for (const int index : selection())
        objects.push_back(band().objects[index]);
    return objects;
}

void Draft::editBand(const std::function<void(Band&)>& change, const QString& gesture)
{
    edit([&] { change(editedBand()); }, gesture);
}

void Draft::setBandHeight(double height, const QString& gesture)
{
    editBand(
        [&](Band& band) {
            // Each step starts from where the gesture did, or an object that once set the limit would follow too.
            if (!gesture.isEmpty() && gesture == lastGesture)
                band = past.back().layout.bands[state.band];
            const auto follows = [&](const Object& object) { return object.rect.bottom() > band.height - 0.01; };
            height = std::clamp(height, 0.0, layout().paper.printable().height());
            for (const Object& object : band.objects)
                height = std::max(height, follows(object) ? object.rect.top() + smallest : object.rect.bottom());
            for (Object& object : band.objects)
                if (follows(object))
                    object.rect.setBottom(height);
            band.height = height;
        },
        gesture);
}

bool Draft::canAddBand(BandKind kind) const
{
    return isGroupBand(kind) || !layout().band(kind);
}

void Draft::addBand(BandKind kind)
{
    edit([&] {
        Template& layout = state.layout;
        state.objects.clear();
        state.band = layout.add({.kind = isGroupBand(kind) ? BandKind::GroupHeader : kind, .height = newBandHeight});
        if (isGroupBand(kind))
            layout.bands.insert(layout.bands.begin() + firstIndexOf(layout, BandKind::GroupFooter),
                                {.kind = BandKind::GroupFooter, .height = newBandHeight});
    });
}

void Draft::removeBand()
{
    edit([&] {
        auto& bands = state.layout.bands;
        const int partner = partnerOf(layout(), state.band);
        for (const int index : {std::max(state.band, partner), std::min(state.band, partner)})
            if (index >= 0)
                bands.erase(bands.begin() + index);
        state.band = 0;
        state.objects.clear();
    });
}

void Draft::setPaper(const Paper& paper)
{
    const QRectF room = paper.printable();
    double used = room.width();
    for (const Band& band : layout().bands)
        for (const Object& object : band.objects)
            used = std::max(used, object.rect.right());
    edit([&] {
        state.layout.paper = paper;
        for (Band& band : state.layout.bands)
            for (Object& object : band.objects)
                object.rect = QTransform::fromScale(room.width() / used, 1).mapRect(object.rect);
    });
}

void Draft::setFrame(const Style& frame, double inset, const QString& gesture)
{
    const Band* data = layout().band(BandKind::Data);
    if (!data)
        return;
    const double before = data->inset;
    inset = std::clamp(inset, 0.0, width() / 4);
    const double scale = (width() - 2 * inset) / (width() - 2 * before);
    edit(
        [&] {
            Band& changed = state.layout.bands[firstIndexOf(layout(), BandKind::Data)];
            changed.frame = frame;
            changed.inset = inset;
            for (Band& band : state.layout.bands) {
                if (!isLedByData(band.kind))
                    continue;
                for (Object& object : band.objects) {
                    QRectF& rect = object.rect;
                    rect = {inset + (rect.x() - before) * scale, rect.y(), rect.width() * scale, rect.height()};
                    keepInside(object, band);
                }
            }
        },
        gesture);
}

} // namespace report
