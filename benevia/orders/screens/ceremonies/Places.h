#pragma once

#include "ui/patterns/Pickers.h"

/// Where ceremonies are held. The result is the saved place's key, the `PlaceEditResultId`.
class TPlaceEditForm : public Form {
public:
    struct Input {
        Id PlaceEditId = 0; ///< 0 for a new one.
    };
    std::optional<Id> result;

    explicit TPlaceEditForm(Input input);

private:
    void opened() override;
    void save();

    Input input;
    TextField name{this, "PlaceName", "نام مکان :", {.check = VREditType::TextFarsi, .required = true, .length = 50}};
    MemoField address{this, "PlaceAddress", "آدرس :", {.length = 200}};
    DigitsField phone{this, "PlacePhone", "تلفن :", {.check = VREditType::Tel, .length = 11}};
    ComboField state{this, "PlaceState", "وضعیت :", {{1, "فعال"}, {0, "غیرفعال"}}};
};

/// Finds an active place by name or address. The result is the `SelectedPlaceId`.
class TPlaceSearchForm : public GridPicker {
public:
    TPlaceSearchForm();

private:
    Sql statement(const QString& text) const override;
};
