#include "agents/screens/remarks/RemarkForms.h"
#include "ui/Screens.h"

RemarkKindsForm::RemarkKindsForm(const RemarkTopic& topic)
    : CodeListForm({.caption = topic.kindsCaption,
                    .table = topic.book.kindTable(),
                    .key = {topic.book.kindColumn(), "شماره"},
                    .name = {topic.book.kindNameColumn(), topic.kindCaption, 50, VREditType::TextFarsi},
                    .names = {"ANew", "AEdit", "ADelete", "ASave", "aCancel"},
                    .back = "AReturn"})
{
}

namespace {

const RemarkTopic commendations{.book = {"Tashvigh"},
                                .listCaption = "تشویق ماموران",
                                .kindCaption = "عملکرد تشویقی",
                                .printTitle = "لیست تشویق ماموران",
                                .kindsCaption = "انواع عملکرد تشویقی",
                                .entryForm = "TashvighForm",
                                .entryCaption = "جزئيات تشویق مامور",
                                .keyLabel = "شماره تشویق",
                                .agentLabel = "مامور ",
                                .commentLabel = "شرح",
                                .kindLabel = "نوع عملکرد "};

const RemarkTopic violations{.book = {"Takhalof"},
                             .listCaption = "تخلفات ماموران",
                             .kindCaption = "نوع تخلف",
                             .printTitle = "لیست تخلفات ماموران",
                             .kindsCaption = "انواع تخلف",
                             .entryForm = "TakhalofForm",
                             .entryCaption = "جزئيات تخلف مامور",
                             .keyLabel = "شماره تخلف",
                             .agentLabel = "مامور متخلف",
                             .commentLabel = "شرح تخلف",
                             .kindLabel = "نوع تخلف"};

struct TTashvighListForm : RemarkListForm {
    TTashvighListForm() : RemarkListForm(commendations) {}
};

struct TTashvighForm : RemarkEntryForm {
    struct Input {
        Id TashvighEditId = 0;
    };
    explicit TTashvighForm(Input input) : RemarkEntryForm(commendations, input.TashvighEditId) {}
};

struct TTashvighTypeForm : RemarkKindsForm {
    TTashvighTypeForm() : RemarkKindsForm(commendations) {}
};

struct TTakhalofListForm : RemarkListForm {
    TTakhalofListForm() : RemarkListForm(violations) {}
};

struct TTakhalofForm : RemarkEntryForm {
    struct Input {
        Id TakhalofEditId = 0;
    };
    explicit TTakhalofForm(Input input) : RemarkEntryForm(violations, input.TakhalofEditId) {}
};

struct TTakhalofTypeForm : RemarkKindsForm {
    TTakhalofTypeForm() : RemarkKindsForm(violations) {}
};

const Screen<TTashvighListForm> commendationList("TashvighListForm", Line::Agents, Opens::AsPage);
const Screen<TTashvighForm> commendationEntry("TashvighForm", Line::Agents, Opens::AsDialog, {1});
const Screen<TTashvighTypeForm> commendationKinds("TashvighTypeForm", Line::Agents, Opens::AsDialog);
const Screen<TTakhalofListForm> violationList("TakhalofListForm", Line::Agents, Opens::AsPage);
const Screen<TTakhalofForm> violationEntry("TakhalofForm", Line::Agents, Opens::AsDialog, {1});
const Screen<TTakhalofTypeForm> violationKinds("TakhalofTypeForm", Line::Agents, Opens::AsDialog);

} // namespace
