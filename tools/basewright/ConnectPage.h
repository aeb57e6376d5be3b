#pragma once

#include "basewright/ConnectionFields.h"
#include "db/admin/Administration.h"

namespace basewright {

/// The page "Connect": reaches the server, then creates, attaches or detaches the database, or makes it the
/// program's connection.
class ConnectPage {
public:
    /// `stateChanged` is told, after each step, whether the database is open.
    ConnectPage(Form& form, std::function<void(bool connected)> stateChanged);

    ui::Item layout();
    void load() { fields.load(); }

    /// They have buttons on the page "Tools" too.
    Action& attachAction() const { return attach; }
    Action& detachAction() const { return detach; }

private:
    void SQLServerConnectBtnClick();
    void DBConnectBtnClick();
    void DBCreateBtnClick();
    void AttachdbBtnClick();
    void DetachdbBtnClick();
    void DefualtButtonClick() { fields.loadDefaults(); }

    std::unique_ptr<db::Administration> administration() const { return db::Administration::of(fields.location()); }
    bool DatabaseExists() const;
    void ConnectDatabase();
    bool attachFile();
    bool attemptLogged(const QString& failure, const ui::Handler& step);
    void UpdateControlStates();

    Form& form;
    const std::function<void(bool)> stateChanged;
    ConnectionFields fields;
    MemoField& log;
    Action& connectServer;
    Action& connectDatabase;
    Action& create;
    Action& attach;
    Action& detach;
    Action& defaults;
    bool onServer = false;
    bool connected = false;
};

} // namespace basewright
