-- The frame: branches, users and their permissions, settings, logs, payment methods and accounts.
--
-- The files of this folder run in name order, unchanged, on SQLite and on PostgreSQL. In all of them:
--   * A date is the Solar Hijri text yyyy/mm/dd, a time hh:nn:ss, an amount whole rials, a flag 0 or 1.
--   * The engine never numbers a key. A key is the largest plus one or, where the table has an index named
--     ..._BranchKey, a running number followed by the two digits of the branch that made the row.
--   * A column with REFERENCES holds NULL for none, never 0. Agents, users, branches and receipt texts are
--     named without it: 0 stands for none there, and history outlives a user.
--   * CreateInfo and EditInfo are audit stamps: who, on which computer, when.

CREATE TABLE Branch (
    BranchId   BIGINT NOT NULL PRIMARY KEY,
    BranchName TEXT
);

-- Group 0 is nobody logged in, group 1 the administrators.
CREATE TABLE GroupUser (
    GroupUserId BIGINT NOT NULL PRIMARY KEY,
    GroupName   TEXT,
    Comment     TEXT
);

CREATE TABLE Users (
    UserId      BIGINT NOT NULL PRIMARY KEY,
    UserName    TEXT UNIQUE,
    Password    TEXT, -- a salted digest
    GroupUserId BIGINT REFERENCES GroupUser ON UPDATE CASCADE,
    Name        TEXT,
    Family      TEXT,
    Pic         TEXT  -- the name of the picture in the picture store
);

-- The permission tree. Its rows come from the catalogue of screens.
CREATE TABLE Form (
    FormId      BIGINT NOT NULL PRIMARY KEY,
    FormName    TEXT,
    FormCaption TEXT,
    Form        SMALLINT NOT NULL DEFAULT 1, -- 0: a grouping node, which has no permission of its own
    ParentId    BIGINT NOT NULL DEFAULT 0,
    Sort        INTEGER
);
CREATE INDEX Form_Name ON Form (FormName);

CREATE TABLE Action (
    ActionId      BIGINT NOT NULL PRIMARY KEY,
    FormId        BIGINT NOT NULL,
    ParentId      BIGINT NOT NULL DEFAULT 0,
    Sort          INTEGER,
    ActionName    TEXT,
    ActionCaption TEXT,
    Action        SMALLINT NOT NULL DEFAULT 1 -- 0: a grouping node
);
CREATE INDEX Action_Form ON Action (FormId);

CREATE TABLE SecurityForm (
    SecurityFormId BIGINT NOT NULL PRIMARY KEY,
    FormId         BIGINT NOT NULL,
    GroupUserId    BIGINT NOT NULL REFERENCES GroupUser ON UPDATE CASCADE ON DELETE CASCADE,
    Security       SMALLINT NOT NULL DEFAULT 1, -- 1 allowed, 0 denied
    UNIQUE (GroupUserId, FormId)
);

CREATE TABLE SecurityAction (
    SecurityActionId BIGINT NOT NULL PRIMARY KEY,
    ActionId         BIGINT NOT NULL,
    GroupUserId      BIGINT NOT NULL REFERENCES GroupUser ON UPDATE CASCADE ON DELETE CASCADE,
    Security         SMALLINT NOT NULL DEFAULT 1,
    UNIQUE (GroupUserId, ActionId)
);

-- Options that all computers share. Keys 24 to 26 are kept for the login to the accounting database.
CREATE TABLE Setting (
    SettingId    BIGINT NOT NULL PRIMARY KEY,
    SettingName  TEXT NOT NULL UNIQUE,
    SettingValue TEXT,
    PartName     TEXT
);

-- One row for each thing that a user did.
CREATE TABLE Log (
    LogId        BIGINT NOT NULL PRIMARY KEY,
    BranchId     BIGINT,
    Year         TEXT,
    Mounth       TEXT,
    Day          TEXT,
    Time         TEXT,
    PCName       TEXT,
    UserId       BIGINT,
    Karbar       TEXT,   -- the full name of the user
    FormName     TEXT,
    ActionName   TEXT,
    TableIdName  TEXT,   -- the kind of record, in Persian
    TableIdValue BIGINT, -- its key
    Work         TEXT,
    Cmnt         TEXT
);
CREATE INDEX Log_BranchKey ON Log ((LogId % 100), LogId);
CREATE INDEX Log_Record ON Log (TableIdValue, TableIdName);

-- One row for each changed field.
CREATE TABLE LogData (
    LogDataId BIGINT NOT NULL PRIMARY KEY,
    BranchId  BIGINT,
    TableName TEXT,
    TableId   BIGINT,
    FieldName TEXT,
    OldValue  TEXT,
    NewValue  TEXT,
    Date      TEXT,
    Karbar    TEXT,
    UserId    BIGINT
);
CREATE INDEX LogData_BranchKey ON LogData ((LogDataId % 100), LogDataId);
CREATE INDEX LogData_Record ON LogData (TableId, TableName);

-- Payment methods. Kol, Moien and Tafsily are the general, subsidiary and detail codes in the accounting package.
CREATE TABLE PardakhtType (
    PardakhtTypeId   BIGINT NOT NULL PRIMARY KEY,
    PardakhtTypeName TEXT,
    System           SMALLINT NOT NULL DEFAULT 0, -- came with the database
    Kol              BIGINT,
    Moien            BIGINT,
    Tafsily          BIGINT
);

-- The accounts into which one-off donations are paid. Those with a key of 0 or less cannot be changed.
CREATE TABLE Hesab (
    HesabId   BIGINT NOT NULL PRIMARY KEY,
    HesabName TEXT,
    Kol       BIGINT,
    Moien     BIGINT,
    Tafsily   BIGINT
);

CREATE TABLE DetailType (
    DetailTypeId   BIGINT NOT NULL PRIMARY KEY,
    DetailTypeName TEXT
);

-- What the clerk is asked when a receipt names the account.
CREATE TABLE HesabDetail (
    HesabDetailId   BIGINT NOT NULL PRIMARY KEY,
    HesabId         BIGINT NOT NULL REFERENCES Hesab,
    HesabDetailName TEXT,
    DetailTypeId    BIGINT REFERENCES DetailType,
    DefaultValue    TEXT
);

-- The business lines, as the ledgers and reminders name them.
CREATE TABLE AccType (
    AccTypeId   BIGINT NOT NULL PRIMARY KEY,
    AccTypeName TEXT
);

-- Sayings for a scrolling label.
CREATE TABLE Ahadis (
    ID        BIGINT NOT NULL PRIMARY KEY,
    Goyandeh  TEXT, -- who said it
    MatnFarsi TEXT,
    Sanad     TEXT  -- the source
);

INSERT INTO Branch (BranchId, BranchName) VALUES
    (1, 'شعبه مرکزی');

INSERT INTO GroupUser (GroupUserId, GroupName, Comment) VALUES
    (0, 'بدون کاربر', 'هنگامی که کاربری وارد نشده است'),
    (1, 'مدیران سیستم', 'دسترسی کامل به همه بخش ها');

-- Payments from the credit of a donor are booked under method 1.
INSERT INTO PardakhtType (PardakhtTypeId, PardakhtTypeName, System) VALUES
    (1, 'نقدی', 1);

INSERT INTO DetailType (DetailTypeId, DetailTypeName) VALUES
    (1, 'متن'),
    (2, 'عدد'),
    (3, 'کد ملی'),
    (4, 'مبلغ'),
    (5, 'تلفن'),
    (6, 'تاریخ'),
    (7, 'بلی یا خیر');

INSERT INTO AccType (AccTypeId, AccTypeName) VALUES
    (1, 'اشتراک'),
    (2, 'قلک'),
    (4, 'قبض موردی'),
    (5, 'تاج گل'),
    (6, 'ذبح'),
    (7, 'پرداخت علی الحساب');

INSERT INTO Setting (SettingId, SettingName, SettingValue, PartName) VALUES
    (1, 'ShowGetBackupDialog', '0', 'All'),
    (2, 'Noavaran2Folder', '', 'All');
