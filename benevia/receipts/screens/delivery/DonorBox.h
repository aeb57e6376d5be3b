#pragma once

#include "ui/Form.h"

/// A donor's number that narrows a list, with a search button (Ctrl+F). Place `donorName` beside it.
class DonorBox : public NumberField {
public:
    enum class Named { Plainly, WithTitles };

    explicit DonorBox(Form* form, const QString& caption = "دهشمند :", Named named = Named::Plainly);

    /// Follows the number, and is empty while that is nobody's.
    Field& donorName;

protected:
    void display(const Value& value) override;

private:
    void showName();

    Named named;
};
