#pragma once

#include "receipts/screens/delivery/DeliveryDesk.h"
#include "ui/Form.h"

/// Name only what differs from the usual, in this order.
struct ReceiptDetailsSpec {
    struct Box {
        QString name;
        QString caption;
    };

    QString caption;
    const DeliveryDesk& desk;
    Id receipt = 0; ///< Shown at once.
    /// With it, each box looks the other up as it is typed, and this is said of a number that no receipt has.
    QString unknownText = {};
    Box serial = {"GhabzIdEdit", "سریال:"};
    Box number = {"GhabzNoEdit", "شماره قبض:"};
    ActionSpec search = {"aSearch", "نمایش"};
    ActionSpec edit = {"aEdit", "ویرایش", "Ctrl+E"};
    QString back = "aReturn";
    bool asksBeforeLock = true;
    bool sendsSmsAtOnce = false; ///< Whatever `DirectSMSAutoSend` says.
    QString cancelledPrintText = "فقط قبوض درحال وصول یا وصول شده را می توان چاپ کرد";
};

/// One receipt of the one-off, order or sacrifice line, with the operations on it. A line adds its query, its entry,
/// its prints, and labels named after the query's columns, then calls layOut().
///
/// Every command works on the receipt that is shown, whatever the two boxes hold, and reads it again afterwards.
class ReceiptDetailsForm : public Form {
protected:
    enum class Change { Locked, Paid, Cancelled, Returned, Transferred };

    explicit ReceiptDetailsForm(const ReceiptDetailsSpec& spec);

    /// All the receipt's columns, the name of its state, and whatever else the labels show.
    virtual db::Row read(Id receipt) const = 0;
    /// Opens the entry on the receipt shown, which may be edited.
    virtual void edit() = 0;
    /// Runs after each read, for what the labels do not cover. The row may be the missing one.
    virtual void showMore(const db::Row&) {}
    /// Runs after one of the usual operations has succeeded, with the receipt read again.
    virtual void changed(Change) {}
    /// Shows what the boxes name, if that receipt has items.
    virtual void search();

    const db::Row& shown() const { return row; }
    /// 0 for none.
    Id shownId() const { return row.number(spec.desk.line.keyColumn()); }
    DeliveryState shownState() const { return row.as<DeliveryState>(spec.desk.line.stateColumn()); }
    /// An unknown key empties the form.
    void showReceipt(Id receipt);

    /// An action that does nothing while no receipt is shown, and reads the receipt again afterwards.
    Action& command(const ActionSpec& action, ui::Handler work);
    /// Opens a template in the designer.
    Action& designer(const ActionSpec& action, const QString& file);
    /// False, after saying so, for a cancelled receipt.
    bool mayPrint() const;
    /// Offers to make a draft final, counts the print, and prints.
    void printReceipt(const report::PrintOptions& options = {});

    /// Labels that show a column.
    Field& value(const QString& column, const QString& caption) { return add<ValueLabel>(column, caption); }
    Field& money(const QString& column, const QString& caption) { return add<MoneyLabel>(column, caption); }
    /// The six usual operations, in their usual order.
    ui::Items operations();
    /// `body` stands between the boxes and the comment.
    void layOut(const ui::Item& body, const ui::Items& operations, const ui::Items& prints);

    NumberField serial;
    NumberField number;
    Action& lockAction;
    Action& payAction;
    Action& cancelAction;
    Action& returnToCollectionAction;
    Action& transferAction;
    Action& smsAction;

private:
    Action& stateCommand(const ActionSpec& action, Change change, const QString& question,
                         std::function<Outcome()> work);
    DeliveryReceipt receipt() const { return {spec.desk.line, shownId()}; }
    void refresh();
    void linkBoxes();
    void fillOtherBox(const Field& typed, Field& other, const Value& found);
    void saveNote();
    void showStamps() const;

    ReceiptDetailsSpec spec;
    db::Row row;
    TextField comment{this, "Cmnt", "توضیحات :"};
    CheckField courier{this, "Peyk", "ارسال پیک"};
    QWidget* header = nullptr;
};
