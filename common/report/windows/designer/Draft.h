#pragma once

#include "report/template/Template.h"
#include "ui/Handler.h"

namespace report {

/// The template in the designer: what is selected in it, the edits that keep it sound, and their history.
class Draft {
public:
    explicit Draft(const Template& layout) : state{layout}, saved(layout) {}

    const Template& layout() const { return state.layout; }
    double width() const { return layout().paper.printable().width(); }

    /// One band is always selected, and perhaps some of its objects.
    int bandIndex() const { return state.band; }
    const Band& band() const { return layout().bands[state.band]; }
    const QList<int>& selection() const { return state.objects; }
    /// The object selected last, or null.
    const Object* object() const;
    void select(int band, const QList<int>& objects = {});

    // Edits in a row that name the same `gesture`, such as the steps of a drag, are undone together.

    /// Afterwards the objects are kept between the margins, and the band grows to hold them.
    void editObjects(const std::function<void(Object&)>& change, const QString& gesture = {});
    void addObjects(const std::vector<Object>& objects);
    void removeObjects();
    std::vector<Object> selectedObjects() const;

    void editBand(const std::function<void(Band&)>& change, const QString& gesture = {});
    /// Objects that touch the band's lower edge follow it; the others limit it.
    void setBandHeight(double height, const QString& gesture = {});
    bool canAddBand(BandKind kind) const;
    /// A group's header and footer come and go together.
    void addBand(BandKind kind);
    /// All but the data band can go.
    bool canRemoveBand() const { return band().kind != BandKind::Data && layout().band(BandKind::Data); }
    void removeBand();

    /// What no longer fits between the margins is narrowed.
    void setPaper(const Paper& paper);
    /// The data band's frame: the objects of the bands within it move to keep `inset` from its sides.
    void setFrame(const Style& frame, double inset, const QString& gesture = {});

    void endGesture() { lastGesture.clear(); }
    bool canUndo() const { return !past.empty(); }
    bool canRedo() const { return !future.empty(); }
    void undo() { travel(past, future); }
    void redo() { travel(future, past); }
    bool isModified() const { return layout() != saved; }
    void markSaved() { saved = layout(); }

    ui::Hook changed;

private:
    struct State {
        Template layout;
        int band = 0;
        QList<int> objects;
    };

    Band& editedBand() { return state.layout.bands[state.band]; }
    void edit(const std::function<void()>& change, const QString& gesture = {});
    /// Between the margins, and within the data band's frame for the bands that it encloses.
    void keepInside(Object& object, Band& band);
    void travel(std::vector<State>& from, std::vector<State>& to);

    State state;
    Template saved;
    std::vector<State> past;
    std::vector<State> future;
    QString lastGesture;
};

} // namespace report
