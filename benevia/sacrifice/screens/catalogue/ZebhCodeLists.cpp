#include "core/Prompts.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

namespace {

/// Names that can be switched off. Those that the program relies on are not edited.
class SwitchedListForm : public Form {
protected:
    struct Spec {
        QString caption;
        QString table;
        CodeListSpec::Name name;
        bool (*isProtected)(Id);
        QString protectedText;
        QString deleteQuestion;
        QString deleteFailed = {};
    };

    explicit SwitchedListForm(const Spec& spec) : Form(spec.caption), list(this, listOf(spec))
    {
        list.addTool({"aState", "تغییر وضعیت", "", "view-refresh"}, [table = spec.table](const db::Row& row) {
            zebh::setOffered(table, row.number(table + "Id"), !row.flag(table + "Active"));
        });
        setDialogSize(520, 500);
        setContent(ui::Column{ui::Grow(list.item()), ui::Buttons{returnAction()}});
    }

private:
    static CodeListSpec listOf(const Spec& spec)
    {
        const auto mayDelete = [spec](const db::Row& row) {
            const bool kept = spec.isProtected(row.number(spec.table + "Id"));
            if (kept)
                showError(spec.protectedText);
            return !kept;
        };
        return {.table = spec.table,
                .key = {spec.table + "Id", "شناسه"},
                .name = spec.name,
                .columns = {col::flag(spec.table + "Active", "وضعیت", "فعال", "غير فعال")},
                .mayEdit = [](const db::Row& row) { return !row.flag("IsSystemVariable"); },
                .mayDelete = mayDelete,
                .texts = {.question = spec.deleteQuestion,
                          .saved = "اطلاعات با موفقیت ذخیره شد",
                          .deleted = "اطلاعات با موفقیت پاک شد",
                          .invalid = "اطلاعات وارد شده  نادرست است",
                          .deleteFailed = spec.deleteFailed}};
    }

    CodeList list;
};

} // namespace

class TZebhBabatListForm : public SwitchedListForm {
public:
    TZebhBabatListForm()
        : SwitchedListForm({.caption = "انواع ذبح",
                            .table = "ZebhBabat",
                            .name = {"ZebhBabatName", "نوع ذبح", 100, VREditType::TextFarsi},
                            .isProtected = [](Id id) { return id == zebh::UsualPurpose || id == zebh::Aghigheh; },
                            .protectedText = "این نوع ذبح قابل حذف نمیباشد",
                            .deleteQuestion = "از حذف این نوع ذبح اطمینان دارید؟"})
    {
    }
};

class TAnimalTypeListForm : public SwitchedListForm {
public:
    TAnimalTypeListForm()
        : SwitchedListForm({.caption = "انواع دام",
                            .table = "AnimalType",
                            .name = {"AnimalTypeName", "نوع دام"},
                            .isProtected = zebh::isTraditional,
                            .protectedText = "این نوع دام قابل حذف نمیباشد",
                            .deleteQuestion = "از حذف این نوع دام اطمینان دارید؟",
                            .deleteFailed = "این نوع دام حذف نشد."})
    {
    }
};

const Screen<TZebhBabatListForm> purposes("ZebhBabatListForm", Line::Sacrifice, Opens::AsDialog);
const Screen<TAnimalTypeListForm> animals("AnimalTypeListForm", Line::Sacrifice, Opens::AsDialog);
