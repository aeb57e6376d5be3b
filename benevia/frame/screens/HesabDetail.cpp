#include "frame/records/Lookups.h"
#include "ui/Catalogue.h"
#include "ui/Fields.h"
#include "ui/patterns/CodeList.h"

/// The questions that a one-off receipt asks when it names an account.
class THesabDetailForm : public Form {
public:
    THesabDetailForm() : Form("جزئيات حساب ها")
    {
        details.name.setCaption("جزئیات :");
        details.addField(kind.setClearable(false));
        details.addField(defaultValue);
        Action& back = action(
            {.name = "aReturn", .caption = "بازگشت", .keys = "Esc; Shift+Esc", .icon = "go-next", .secured = false},
            [this] { goBack(); });
        setDialogSize(900, 540);
        setContent(ui::Column{
            ui::Grow(ui::Split(Qt::Horizontal, {ui::Grow(accounts, 2), ui::Grow(details.item(), 3)})),
            ui::Buttons{back},
        });
    }

private:
    void opened() override { accounts.load("SELECT * FROM Hesab ORDER BY HesabId"); }

    Grid accounts{
        this, {.columns = {col::number("HesabId", "كد حساب"), col::text("HesabName", "نام حساب")}, .name = "Accounts"}};
    CodeList details{this,
                     {.table = "HesabDetail",
                      .key = {"HesabDetailId", "شماره"},
                      .name = {"HesabDetailName", "جزئيات"},
                      .columns = {col::text("DefaultValue", "مقدار پيشفرض"), col::text("DetailTypeName", "نوع")},
                      .select = "SELECT HesabDetail.*, DetailTypeName FROM HesabDetail "
                                "LEFT JOIN DetailType ON DetailType.DetailTypeId = HesabDetail.DetailTypeId",
                      .master = &accounts,
                      .masterColumn = "HesabId",
                      .keys = editor::insertKeys,
                      .texts = editor::boxedTexts}};
    ComboField kind{this, "DetailTypeId", "نوع :", lookups::namesOf("DetailType")};
    TextField defaultValue{this, "DefaultValue", "مقدار پيشفرض :", {.length = 100}};
};

const Screen<THesabDetailForm> registered("HesabDetailForm", Line::Frame, Opens::AsDialog);
