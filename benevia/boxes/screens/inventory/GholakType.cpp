#include "boxes/records/GholakLib.h"
#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

class TGholakTypeForm : public Form {
public:
    TGholakTypeForm() : Form("انواع قلک")
    {
        list.addField(singleUse.setClearable(false));
        list.addField(active.setClearable(false));
        setDialogSize(600, 500);
        setContent(ui::Column{ui::Grow(list.item()), ui::Buttons{returnAction()}});
    }

private:
    CodeList list{this,
                  {.table = "GholakType",
                   .key = {"GholakTypeId", "شماره"},
                   .name = {"GholakTypeName", "نوع قلک"},
                   .columns = {col::flag("YekbarMasraf", "حالت", "یکبار مصرف", "دائمی"),
                               col::flag("Active", "وضعیت", "فعال", "غیر فعال")},
                   .newKey = TGholakLib::newGholakTypeId}};
    ComboField singleUse{this, "YekbarMasraf", "حالت :", {{0, "دائمی"}, {1, "یکبار مصرف"}}};
    ComboField active{this, "Active", "وضعیت :", {{1, "فعال"}, {0, "غیر فعال"}}};
};

const Screen<TGholakTypeForm> registered("GholakTypeForm", Line::Boxes, Opens::AsDialog);
