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

GO

-- The donor register: donors and their classification, agents and streets, reminders and calls.

CREATE TABLE PreNames (
    PreNameId   BIGINT NOT NULL PRIMARY KEY,
    PreNameText TEXT
);

CREATE TABLE PostNames (
    PostNameId   BIGINT NOT NULL PRIMARY KEY,
    PostNameText TEXT
);

CREATE TABLE Rate (
    RateId   BIGINT NOT NULL PRIMARY KEY,
    RateName TEXT
);

-- A donor.
CREATE TABLE Person (
    PersonId     BIGINT NOT NULL PRIMARY KEY,
    BranchId     BIGINT,
    Name         TEXT,
    Family       TEXT,
    FatherName   TEXT,
    PreNameId    BIGINT REFERENCES PreNames,
    PostNameId   BIGINT REFERENCES PostNames,
    Sex          SMALLINT,                    -- 1 male, 0 female
    Marrid       SMALLINT,                    -- 1 married, 0 single
    NationalCode TEXT,
    IdCertNo     TEXT,
    RateId       BIGINT REFERENCES Rate,
    BirthDate    TEXT,
    Address      TEXT,
    Tell         TEXT,
    HomeTell     TEXT,
    HomeAddr     TEXT,
    Job          TEXT,
    OfficeTell   TEXT,
    OfficeAddr   TEXT,
    Fax          TEXT,
    Mobile       TEXT,
    Mobile2      TEXT,
    Comment      TEXT,
    UserId       BIGINT,
    Eshterak     SMALLINT,                    -- this and the next four: takes part in the line (NULL counts as 0)
    Gholak       SMALLINT,
    Cash         SMALLINT,
    [Order]      SMALLINT,
    Zebh         SMALLINT,
    Accept       SMALLINT,                    -- 1 active, 0 inactive, NULL not stated
    InsertDate   TEXT,
    Year         INTEGER,
    Title        TEXT,                        -- the salutation on envelopes
    Selected     SMALLINT NOT NULL DEFAULT 0, -- ticked on the operations page, for all users
    Shenaseh     TEXT,
    CreateInfo   TEXT,
    EditInfo     TEXT
);
CREATE INDEX Person_BranchKey ON Person ((PersonId % 100), PersonId);
CREATE INDEX Person_Family ON Person (Family, Name);

CREATE TABLE Tag (
    TagId   BIGINT NOT NULL PRIMARY KEY,
    TagName TEXT
);

CREATE TABLE Property (
    PropertyId   BIGINT NOT NULL PRIMARY KEY,
    PropertyName TEXT
);

-- A tree. A member of a group is also a member of its ancestors.
CREATE TABLE Groups (
    GroupId   BIGINT NOT NULL PRIMARY KEY,
    GroupName TEXT,
    ParentId  BIGINT NOT NULL DEFAULT 0, -- 0 at the top
    SortId    INTEGER
);

CREATE TABLE PersonTag (
    PersonId BIGINT NOT NULL REFERENCES Person,
    TagId    BIGINT NOT NULL REFERENCES Tag,
    PRIMARY KEY (PersonId, TagId)
);
CREATE INDEX PersonTag_Tag ON PersonTag (TagId);

CREATE TABLE PersonGroup (
    PersonId BIGINT NOT NULL REFERENCES Person,
    GroupId  BIGINT NOT NULL REFERENCES Groups,
    PRIMARY KEY (PersonId, GroupId)
);
CREATE INDEX PersonGroup_Group ON PersonGroup (GroupId);

-- A donor may hold several values of one property.
CREATE TABLE PersonProperty (
    PersonId      BIGINT NOT NULL REFERENCES Person,
    PropertyId    BIGINT NOT NULL REFERENCES Property,
    PropertyValue TEXT
);
CREATE INDEX PersonProperty_Person ON PersonProperty (PersonId, PropertyId);
CREATE INDEX PersonProperty_Property ON PersonProperty (PropertyId);

-- A field agent.
CREATE TABLE Mamor (
    MamorId      BIGINT NOT NULL PRIMARY KEY,
    MamorName    TEXT,
    MamorFamily  TEXT,
    FatherName   TEXT,
    IdCertNo     TEXT,
    NationalCode TEXT,
    Phone        TEXT,
    Mobile       TEXT,
    CodePosti    TEXT,
    Address      TEXT,
    SaleVorod    INTEGER,                     -- the year of joining
    Active       SMALLINT NOT NULL DEFAULT 1,
    MGhabz       SMALLINT NOT NULL DEFAULT 0, -- collects subscription receipts
    MGholak      SMALLINT NOT NULL DEFAULT 0, -- empties boxes
    MOrderCash   SMALLINT NOT NULL DEFAULT 0  -- delivers one-off receipts and orders
);

-- A route, with one agent for each role.
CREATE TABLE Street (
    StreetId        BIGINT NOT NULL PRIMARY KEY,
    StreetName      TEXT,
    MamorVosoolId   BIGINT,                     -- collects
    MamorTakhliehId BIGINT,                     -- empties boxes
    MamorTahvilId   BIGINT,                     -- delivers
    Difficulty      DOUBLE PRECISION DEFAULT 1, -- 0 to 2
    Active          SMALLINT NOT NULL DEFAULT 1
);

CREATE TABLE YadAvariType (
    YadAvariTypeId   BIGINT NOT NULL PRIMARY KEY,
    YadAvariTypeName TEXT
);

-- A reminder.
CREATE TABLE YadAvari (
    YadAvariId     BIGINT NOT NULL PRIMARY KEY,
    YadAvariTypeId BIGINT REFERENCES YadAvariType,
    Date           TEXT,
    AccTypeId      BIGINT REFERENCES AccType,
    Active         SMALLINT NOT NULL DEFAULT 1, -- 0 once done
    UserId         BIGINT,                      -- NULL: for all users
    PersonId       BIGINT REFERENCES Person,
    RefId          BIGINT,                      -- the subscription (AccTypeId 1), box (2) or donor (7)
    Cmnt           TEXT
);
CREATE INDEX YadAvari_Person ON YadAvari (PersonId);
CREATE INDEX YadAvari_Due ON YadAvari (Active, Date);
CREATE INDEX YadAvari_Record ON YadAvari (RefId, AccTypeId);

-- A telephone call to a donor.
CREATE TABLE LogCall (
    LogCallId BIGINT NOT NULL PRIMARY KEY,
    BranchId  BIGINT,
    PersonId  BIGINT REFERENCES Person,
    TableName TEXT, -- Person, Eshterak or Gholak
    TableId   BIGINT,
    Date      TEXT,
    Time      TEXT,
    UserId    BIGINT,
    CallUser  TEXT,
    Comment   TEXT
);
CREATE INDEX LogCall_Person ON LogCall (PersonId);
CREATE INDEX LogCall_Record ON LogCall (TableId, TableName);

-- 1 makes the field a required one in the donor forms.
INSERT INTO Setting (SettingId, SettingName, SettingValue, PartName) VALUES
    (3, 'DonorSexRequire', '0', 'Person'),
    (4, 'DonorMarridRequire', '0', 'Person'),
    (5, 'DonorPreNameRequire', '0', 'Person'),
    (6, 'DonorPostNameRequire', '0', 'Person'),
    (7, 'DonorJobRequire', '0', 'Person'),
    (8, 'DonorFatherNameRequire', '0', 'Person'),
    (9, 'DonorBirthDateRequire', '0', 'Person'),
    (10, 'DonorNationalRequire', '0', 'Person'),
    (11, 'DonorPhoneRequire', '0', 'Person'),
    (12, 'DonorMobileRequire', '0', 'Person'),
    (13, 'DonorAddressRequire', '0', 'Person'),
    (14, 'DonorTitleRequire', '0', 'Person'),
    (15, 'DonorShenasehRequire', '0', 'Person');

GO

-- Volunteers: donors who also give their time. Every table names a volunteer by PersonId.

CREATE TABLE vo_FamilyType (
    FamilyTypeId   BIGINT NOT NULL PRIMARY KEY,
    FamilyTypeName TEXT
);

CREATE TABLE vo_SocialType (
    SocialTypeId   BIGINT NOT NULL PRIMARY KEY,
    SocialTypeName TEXT
);

CREATE TABLE vo_CulturalType (
    CulturalTypeId   BIGINT NOT NULL PRIMARY KEY,
    CulturalTypeName TEXT
);

CREATE TABLE vo_CoverType (
    CoverTypeId   BIGINT NOT NULL PRIMARY KEY,
    CoverTypeName TEXT
);

CREATE TABLE vo_FinancialType (
    FinancialTypeId   BIGINT NOT NULL PRIMARY KEY,
    FinancialTypeName TEXT
);

CREATE TABLE vo_QualityType (
    QualityTypeId   BIGINT NOT NULL PRIMARY KEY,
    QualityTypeName TEXT
);

CREATE TABLE vo_PicType (
    PicTypeId   BIGINT NOT NULL PRIMARY KEY,
    PicTypeName TEXT
);

-- Activities and skills are trees, with ParentId 0 at the top.
CREATE TABLE vo_Activity (
    ActivityId   BIGINT NOT NULL PRIMARY KEY,
    ActivityName TEXT,
    ParentId     BIGINT NOT NULL DEFAULT 0,
    SortId       INTEGER
);

CREATE TABLE vo_Skill (
    SkillId   BIGINT NOT NULL PRIMARY KEY,
    SkillName TEXT,
    ParentId  BIGINT NOT NULL DEFAULT 0,
    SortId    INTEGER
);

-- A project.
CREATE TABLE vo_Projeh (
    ProjehId      BIGINT NOT NULL PRIMARY KEY,
    ProjehName    TEXT,
    StartDate     TEXT,
    EndDate       TEXT,
    ProjehAddress TEXT
);

CREATE TABLE vo_Volunteer (
    PersonId        BIGINT NOT NULL PRIMARY KEY REFERENCES Person,
    VolunteerId     BIGINT, -- the number that users see
    FamilyTypeId    BIGINT REFERENCES vo_FamilyType,
    SocialTypeId    BIGINT REFERENCES vo_SocialType,
    CultureTypeId   BIGINT REFERENCES vo_CulturalType,
    CoverTypeId     BIGINT REFERENCES vo_CoverType,
    FinancialTypeId BIGINT REFERENCES vo_FinancialType,
    Comment         TEXT,
    Active          SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX vo_Volunteer_Number ON vo_Volunteer (VolunteerId);

CREATE TABLE vo_VolunteerActivity (
    PersonId   BIGINT NOT NULL REFERENCES Person,
    ActivityId BIGINT NOT NULL REFERENCES vo_Activity,
    PRIMARY KEY (PersonId, ActivityId)
);

CREATE TABLE vo_VolunteerSkill (
    PersonId BIGINT NOT NULL REFERENCES Person,
    SkillId  BIGINT NOT NULL REFERENCES vo_Skill,
    PRIMARY KEY (PersonId, SkillId)
);

CREATE TABLE vo_VolunteerProjeh (
    PersonId      BIGINT NOT NULL REFERENCES Person,
    ProjehId      BIGINT NOT NULL REFERENCES vo_Projeh,
    ActivityId    BIGINT REFERENCES vo_Activity,
    QualityTypeId BIGINT REFERENCES vo_QualityType,
    MajmoeSaat    BIGINT, -- hours worked
    MajmoeDay     BIGINT, -- days worked
    PRIMARY KEY (PersonId, ProjehId)
);

-- A scanned document.
CREATE TABLE vo_VolunteerPic (
    VolunteerPicId BIGINT NOT NULL PRIMARY KEY,
    PersonId       BIGINT NOT NULL REFERENCES Person,
    PicTypeId      BIGINT REFERENCES vo_PicType,
    Pic            TEXT -- the name of the picture in the picture store
);
CREATE INDEX vo_VolunteerPic_Person ON vo_VolunteerPic (PersonId);

GO

-- What the receipts (Ghabz) of all five lines share: periods, texts, the two ledgers, credit and deposits.

-- How often a receipt is due.
CREATE TABLE GhabzType (
    GhabzTypeId   BIGINT NOT NULL PRIMARY KEY,
    GhabzTypeName TEXT,
    Show          SMALLINT NOT NULL DEFAULT 1 -- offered for subscriptions
);

-- The periods of a year, for each type.
CREATE TABLE MonthType (
    MonthTypeId   BIGINT NOT NULL PRIMARY KEY,
    MonthTypeName TEXT,
    GhabzTypeId   BIGINT NOT NULL REFERENCES GhabzType,
    Active        SMALLINT NOT NULL DEFAULT 1
);

-- Texts printed on receipts.
CREATE TABLE Matn (
    MatnId   BIGINT NOT NULL PRIMARY KEY,
    MatnText TEXT
);

-- Reasons for ending a subscription or taking a box back.
CREATE TABLE HazfType (
    HazfTypeId   BIGINT NOT NULL PRIMARY KEY,
    HazfTypeName TEXT
);

-- The ledger of donors: one row for each paid receipt.
CREATE TABLE PersonAcc (
    PersonAccId BIGINT NOT NULL PRIMARY KEY,
    BranchId    BIGINT,
    PersonId    BIGINT NOT NULL REFERENCES Person,
    AccTypeId   BIGINT NOT NULL REFERENCES AccType,
    Amount      BIGINT NOT NULL DEFAULT 0,
    ID          BIGINT, -- the key of the receipt in the table of its line
    GroupID     BIGINT, -- its subscription or box, NULL in the other lines
    Date        TEXT,
    Babat       TEXT,   -- what the money was for
    Cmnt        TEXT,
    Year        INTEGER,
    CreateInfo  TEXT,
    EditInfo    TEXT
);
CREATE INDEX PersonAcc_BranchKey ON PersonAcc ((PersonAccId % 100), PersonAccId);
CREATE INDEX PersonAcc_Person ON PersonAcc (PersonId);
CREATE INDEX PersonAcc_Receipt ON PersonAcc (ID, AccTypeId);
CREATE INDEX PersonAcc_Group ON PersonAcc (GroupID, AccTypeId);

-- The ledger of agents: the same rows, under the agent who collected the money.
CREATE TABLE MamorAcc (
    MamorAccId BIGINT NOT NULL PRIMARY KEY,
    BranchId   BIGINT,
    MamorId    BIGINT, -- 0 where a subscription or box receipt had no agent
    AccTypeId  BIGINT NOT NULL REFERENCES AccType,
    Amount     BIGINT NOT NULL DEFAULT 0,
    ID         BIGINT,
    GroupID    BIGINT,
    Date       TEXT,
    Babat      TEXT,
    Cmnt       TEXT,
    Year       INTEGER,
    CreateInfo TEXT,
    EditInfo   TEXT
);
CREATE INDEX MamorAcc_BranchKey ON MamorAcc ((MamorAccId % 100), MamorAccId);
CREATE INDEX MamorAcc_Mamor ON MamorAcc (MamorId, AccTypeId, Year);
CREATE INDEX MamorAcc_Receipt ON MamorAcc (ID, AccTypeId);

-- The credit of donors. The balance is the sum of Amount.
CREATE TABLE Etebary (
    EtebaryId      BIGINT NOT NULL PRIMARY KEY,
    PersonId       BIGINT NOT NULL REFERENCES Person,
    Amount         BIGINT NOT NULL DEFAULT 0,   -- negative for a receipt paid from the credit
    BedOrBes       SMALLINT NOT NULL DEFAULT 0, -- 0 money in, 1 a receipt paid
    Babat          TEXT,
    AccTypeId      BIGINT REFERENCES AccType,   -- 7 for money in, else the line of the receipt
    ID             BIGINT,                      -- the printed number of the receipt, which two branches may share
    GhabzId        BIGINT,                      -- the key of the receipt
    GroupID        BIGINT,
    Date           TEXT,
    Cmnt           TEXT,
    Year           INTEGER,
    PardakhtTypeId BIGINT REFERENCES PardakhtType,
    CreateInfo     TEXT,
    EditInfo       TEXT
);
CREATE INDEX Etebary_Person ON Etebary (PersonId);
CREATE INDEX Etebary_Receipt ON Etebary (GhabzId);

-- Money that an agent has handed in.
CREATE TABLE Variz (
    VarizId        BIGINT NOT NULL PRIMARY KEY,
    BranchId       BIGINT,
    MamorId        BIGINT,
    AccTypeId      BIGINT NOT NULL REFERENCES AccType,
    Amount         BIGINT,
    PardakhtTypeId BIGINT REFERENCES PardakhtType,
    Date           TEXT,
    Cmnt           TEXT,
    Year           INTEGER,
    CreateInfo     TEXT,
    EditInfo       TEXT
);
CREATE INDEX Variz_BranchKey ON Variz ((VarizId % 100), VarizId);
CREATE INDEX Variz_Mamor ON Variz (MamorId, AccTypeId, Year);

INSERT INTO GhabzType (GhabzTypeId, GhabzTypeName, Show) VALUES
    (1, 'ماهانه', 1),
    (2, 'دو ماهه', 1),
    (3, 'سه ماهه', 1),
    (4, 'چهار ماهه', 1),
    (5, 'شش ماهه', 1),
    (6, 'سالانه', 1),
    (7, 'متفرقه', 0);

INSERT INTO MonthType (MonthTypeId, MonthTypeName, GhabzTypeId) VALUES
    (1, 'فروردین', 1),
    (2, 'اردیبهشت', 1),
    (3, 'خرداد', 1),
    (4, 'تیر', 1),
    (5, 'مرداد', 1),
    (6, 'شهریور', 1),
    (7, 'مهر', 1),
    (8, 'آبان', 1),
    (9, 'آذر', 1),
    (10, 'دی', 1),
    (11, 'بهمن', 1),
    (12, 'اسفند', 1),
    (21, 'فروردین و اردیبهشت', 2),
    (22, 'خرداد و تیر', 2),
    (23, 'مرداد و شهریور', 2),
    (24, 'مهر و آبان', 2),
    (25, 'آذر و دی', 2),
    (26, 'بهمن و اسفند', 2),
    (31, 'سه ماهه بهار', 3),
    (32, 'سه ماهه تابستان', 3),
    (33, 'سه ماهه پاییز', 3),
    (34, 'سه ماهه زمستان', 3),
    (41, 'چهار ماهه اول', 4),
    (42, 'چهار ماهه دوم', 4),
    (43, 'چهار ماهه سوم', 4),
    (61, 'شش ماهه اول', 5),
    (62, 'شش ماهه دوم', 5),
    (90, 'قبوض متفرقه', 7),
    (99, 'سالانه', 6);

GO

-- Subscriptions (Eshterak): standing donations, collected at the door for each period.

CREATE TABLE Eshterak (
    EshterakId   BIGINT NOT NULL PRIMARY KEY,
    PersonId     BIGINT NOT NULL REFERENCES Person,
    EhdaKonandeh TEXT,                        -- the name of the giver, as printed on receipts
    StreetId     BIGINT REFERENCES Street,
    StreetRadif  DOUBLE PRECISION,            -- the place on the route of the street
    GhabzTypeId  BIGINT REFERENCES GhabzType,
    Amount       BIGINT,                      -- for each period
    SabtDate     TEXT,                        -- when it was registered
    MamorSabtId  BIGINT,
    Hazf         SMALLINT NOT NULL DEFAULT 0, -- ended
    HazfDate     TEXT,
    HazfTypeId   BIGINT REFERENCES HazfType,
    MamorHazfId  BIGINT,
    ReActiveDate TEXT,                        -- the end of a pause, empty or NULL when ended for good
    Address      TEXT,
    Phone        TEXT,
    Mobile       TEXT,
    Comment      TEXT,
    Year         INTEGER,
    MamorPaid    SMALLINT,                    -- settled with the agent who brought it in (NULL counts as 0)
    CreateInfo   TEXT,
    EditInfo     TEXT
);
CREATE INDEX Eshterak_Person ON Eshterak (PersonId);
CREATE INDEX Eshterak_Street ON Eshterak (StreetId, StreetRadif);

-- A change of amount or period type, for which an agent is credited.
CREATE TABLE EshterakChange (
    EshterakChangeId BIGINT NOT NULL PRIMARY KEY,
    EshterakId       BIGINT NOT NULL REFERENCES Eshterak,
    MamorId          BIGINT,
    Date             TEXT,
    OldAmount        BIGINT,
    NewAmount        BIGINT,
    OldGhabzTypeId   BIGINT,
    NewGhabzTypeId   BIGINT,
    OldMonthAmount   BIGINT,
    NewMonthAmount   BIGINT,
    ChangeAmount     BIGINT,                     -- NewMonthAmount - OldMonthAmount
    State            SMALLINT NOT NULL DEFAULT 0 -- settled with the agent
);
CREATE INDEX EshterakChange_Eshterak ON EshterakChange (EshterakId);
CREATE INDEX EshterakChange_Mamor ON EshterakChange (MamorId, Date);

CREATE TABLE EshterakGhabzState (
    EshterakGhabzStateId   BIGINT NOT NULL PRIMARY KEY,
    EshterakGhabzStateName TEXT
);

-- A receipt keeps the name, contacts and street as they were when it was issued.
CREATE TABLE EshterakGhabz (
    EshterakGhabzId      BIGINT NOT NULL PRIMARY KEY, -- year (4 digits), period (2), subscription (7), reissue (1)
    EshterakId           BIGINT NOT NULL REFERENCES Eshterak,
    Year                 INTEGER,
    MonthTypeId          BIGINT REFERENCES MonthType,
    GhabzTypeId          BIGINT REFERENCES GhabzType,
    Radif                BIGINT,                      -- the serial within the year
    Date                 TEXT,
    EshterakGhabzStateId BIGINT REFERENCES EshterakGhabzState,
    Del                  SMALLINT NOT NULL DEFAULT 0, -- cancelled
    Amount               BIGINT,                      -- 0 while declined or cancelled
    AmountCreate         BIGINT,                      -- as issued
    MamorId              BIGINT,
    StreetId             BIGINT REFERENCES Street,
    StreetRadif          DOUBLE PRECISION,
    Name                 TEXT,
    Family               TEXT,
    Address              TEXT,
    Mobile               TEXT,
    Tell                 TEXT,
    MatnId               BIGINT,
    Babat                TEXT,
    Cmnt                 TEXT,
    PrintNo              BIGINT DEFAULT 0,
    PrintDate            TEXT,
    VosoolDate           TEXT,                        -- when paid or declined, "0" after a return
    VosoolUserId         BIGINT,
    PardakhtTypeId       BIGINT REFERENCES PardakhtType,
    EbtalDate            TEXT,
    ShenasehPardakht     BIGINT,                      -- the payment identifier
    CreateInfo           TEXT,
    EditInfo             TEXT
);
CREATE INDEX EshterakGhabz_Period ON EshterakGhabz (EshterakId, Year, MonthTypeId);
CREATE INDEX EshterakGhabz_Radif ON EshterakGhabz (Year, Radif);
CREATE INDEX EshterakGhabz_Mamor ON EshterakGhabz (MamorId, Year);
CREATE INDEX EshterakGhabz_Date ON EshterakGhabz (Date);

INSERT INTO EshterakGhabzState (EshterakGhabzStateId, EshterakGhabzStateName) VALUES
    (1, 'صادر شده'),
    (2, 'چاپ شده'),
    (3, 'انصراف از پرداخت'),
    (4, 'پرداخت شده'),
    (5, 'ابطال شده'),
    (6, 'پرداخت در آینده');

GO

-- Charity boxes (Gholak): placed with donors, emptied by agents and counted at the office.

-- Keys run from 11 to 99, since they end the key of a box.
CREATE TABLE GholakType (
    GholakTypeId   BIGINT NOT NULL PRIMARY KEY,
    GholakTypeName TEXT,
    YekbarMasraf   SMALLINT NOT NULL DEFAULT 0, -- single use: the first count retires the box
    Active         SMALLINT NOT NULL DEFAULT 1
);

CREATE TABLE GholakState (
    GholakStateId   BIGINT NOT NULL PRIMARY KEY,
    GholakStateName TEXT
);

-- How often a box is emptied. The keys are those of GhabzType.
CREATE TABLE GholakTakhliehType (
    GholakTakhliehTypeId   BIGINT NOT NULL PRIMARY KEY,
    GholakTakhliehTypeName TEXT
);

CREATE TABLE Gholak (
    GholakId      BIGINT NOT NULL PRIMARY KEY, -- the digits of GholakNo, then those of GholakTypeId
    GholakNo      BIGINT,                      -- written on the box
    GholakTypeId  BIGINT REFERENCES GholakType,
    GholakStateId BIGINT REFERENCES GholakState,
    Cmnt          TEXT,
    Year          INTEGER,
    CreateInfo    TEXT,
    EditInfo      TEXT,
    UNIQUE (GholakNo, GholakTypeId)
);

-- The placement of a box with a donor.
CREATE TABLE GholakPerson (
    GholakPersonId       BIGINT NOT NULL PRIMARY KEY,
    BranchId             BIGINT,
    GholakId             BIGINT NOT NULL REFERENCES Gholak,
    PersonId             BIGINT NOT NULL REFERENCES Person,
    TahvilGirandeh       TEXT,                        -- who took delivery
    StreetId             BIGINT REFERENCES Street,
    StreetRadif          DOUBLE PRECISION,
    GholakTakhliehTypeId BIGINT REFERENCES GholakTakhliehType,
    SabtDate             TEXT,
    MamorSabtId          BIGINT,
    Hazf                 SMALLINT NOT NULL DEFAULT 0, -- taken back
    HazfDate             TEXT,
    HazfTypeId           BIGINT REFERENCES HazfType,
    MamorHazfId          BIGINT,
    Address              TEXT,
    Phone                TEXT,
    Mobile               TEXT,
    Comment              TEXT,
    Year                 INTEGER,
    CreateInfo           TEXT,
    EditInfo             TEXT
);
CREATE INDEX GholakPerson_BranchKey ON GholakPerson ((GholakPersonId % 100), GholakPersonId);
CREATE INDEX GholakPerson_Gholak ON GholakPerson (GholakId);
CREATE INDEX GholakPerson_Person ON GholakPerson (PersonId);
CREATE INDEX GholakPerson_Street ON GholakPerson (StreetId, StreetRadif);

CREATE TABLE GholakGhabzState (
    GholakGhabzStateId   BIGINT NOT NULL PRIMARY KEY,
    GholakGhabzStateName TEXT
);

-- One emptying of a box.
CREATE TABLE GholakGhabz (
    GholakGhabzId        BIGINT NOT NULL PRIMARY KEY, -- year (4 digits), period (2), box (8), reissue (1)
    GholakId             BIGINT NOT NULL REFERENCES Gholak,
    PersonId             BIGINT NOT NULL REFERENCES Person,
    Year                 INTEGER,
    MonthTypeId          BIGINT REFERENCES MonthType,
    GholakTakhliehTypeId BIGINT REFERENCES GholakTakhliehType,
    Radif                BIGINT,                      -- the serial within the year
    Date                 TEXT,
    GholakGhabzStateId   BIGINT REFERENCES GholakGhabzState,
    Del                  SMALLINT NOT NULL DEFAULT 0, -- voided
    Amount               BIGINT,                      -- as counted
    MamorId              BIGINT,
    StreetId             BIGINT REFERENCES Street,
    StreetRadif          DOUBLE PRECISION,
    Name                 TEXT,
    Family               TEXT,
    Address              TEXT,
    Mobile               TEXT,
    Tell                 TEXT,
    MatnId               BIGINT,
    Babat                TEXT,
    Cmnt                 TEXT,
    PrintNo              BIGINT DEFAULT 0,
    PrintDate            TEXT,
    TakhliehDate         TEXT,                        -- when emptied
    ShomareshDate        TEXT,                        -- when counted
    VosoolUserId         BIGINT,
    ShenasehPardakht     BIGINT,
    CreateInfo           TEXT,
    EditInfo             TEXT
);
CREATE INDEX GholakGhabz_Period ON GholakGhabz (GholakId, Year, MonthTypeId);
CREATE INDEX GholakGhabz_Person ON GholakGhabz (PersonId);
CREATE INDEX GholakGhabz_Radif ON GholakGhabz (Year, Radif);
CREATE INDEX GholakGhabz_Mamor ON GholakGhabz (MamorId, Year);
CREATE INDEX GholakGhabz_Date ON GholakGhabz (Date);

CREATE TABLE GholakGroupState (
    GholakGroupStateId   BIGINT NOT NULL PRIMARY KEY,
    GholakGroupStateName TEXT
);

-- A batch of receipts that are handed out and counted together.
CREATE TABLE GholakGroup (
    GholakGroupId      BIGINT NOT NULL PRIMARY KEY,
    Date               TEXT,
    GholakGroupStateId BIGINT REFERENCES GholakGroupState,
    UserId             BIGINT,
    CreateInfo         TEXT,
    EditInfo           TEXT
);

CREATE TABLE GholakGroupDetails (
    GholakGroupDetailsId BIGINT NOT NULL PRIMARY KEY,
    GholakGroupId        BIGINT NOT NULL REFERENCES GholakGroup ON DELETE CASCADE,
    GholakGhabzId        BIGINT NOT NULL REFERENCES GholakGhabz,
    MamorId              BIGINT,
    Eskenas              BIGINT, -- banknotes
    Khorde               BIGINT, -- coins
    Zayeat               BIGINT, -- damaged money
    Amount               BIGINT,
    Cmnt                 TEXT
);
CREATE INDEX GholakGroupDetails_Group ON GholakGroupDetails (GholakGroupId);
CREATE INDEX GholakGroupDetails_Receipt ON GholakGroupDetails (GholakGhabzId);

CREATE TABLE GholakRequestType (
    GholakRequestTypeId   BIGINT NOT NULL PRIMARY KEY,
    GholakRequestTypeName TEXT
);

CREATE TABLE GholakRequestState (
    GholakRequestStateId   BIGINT NOT NULL PRIMARY KEY,
    GholakRequestStateName TEXT
);

-- A donor asks for a new box, or for one to be emptied.
CREATE TABLE GholakRequest (
    GholakRequestId      BIGINT NOT NULL PRIMARY KEY,
    BranchId             BIGINT,
    GholakRequestTypeId  BIGINT REFERENCES GholakRequestType,
    GholakRequestStateId BIGINT REFERENCES GholakRequestState,
    PersonId             BIGINT NOT NULL REFERENCES Person,
    TahvilGirandeh       TEXT,
    Address              TEXT,
    Phone                TEXT,
    Mobile               TEXT,
    StreetId             BIGINT REFERENCES Street,
    MamorSabtId          BIGINT,
    MamorId              BIGINT,
    GholakTypeId         BIGINT REFERENCES GholakType,
    GholakNo             BIGINT,
    GholakId             BIGINT REFERENCES Gholak,    -- NULL until a new box is handed to the agent
    OldGholakNo          BIGINT,
    OldGholakId          BIGINT,
    Number               BIGINT DEFAULT 1,
    TahvilDone           SMALLINT NOT NULL DEFAULT 0, -- delivered
    Comment              TEXT,
    SabtDate             TEXT,
    Year                 INTEGER,
    UserId               BIGINT,
    CreateInfo           TEXT,
    EditInfo             TEXT
);
CREATE INDEX GholakRequest_BranchKey ON GholakRequest ((GholakRequestId % 100), GholakRequestId);
CREATE INDEX GholakRequest_Person ON GholakRequest (PersonId);
CREATE INDEX GholakRequest_Gholak ON GholakRequest (GholakId);
CREATE INDEX GholakRequest_State ON GholakRequest (GholakRequestStateId);

-- The history of a request, which stays when the request is deleted. State 0 is before and after its life.
CREATE TABLE GholakRequestChange (
    GholakRequestChangeId BIGINT NOT NULL PRIMARY KEY,
    GholakRequestId       BIGINT NOT NULL,
    Date                  TEXT,
    BeforeState           BIGINT,
    AfterState            BIGINT,
    MamorId               BIGINT,
    UserId                BIGINT
);
CREATE INDEX GholakRequestChange_Request ON GholakRequestChange (GholakRequestId);

INSERT INTO GholakState (GholakStateId, GholakStateName) VALUES
    (0, 'تحویل نشده'),
    (1, 'تحویل شده'),
    (2, 'از رده خارج');

-- 7 only names one-off receipts: no placement has it.
INSERT INTO GholakTakhliehType (GholakTakhliehTypeId, GholakTakhliehTypeName) VALUES
    (1, 'ماهانه'),
    (2, 'دو ماهه'),
    (3, 'سه ماهه'),
    (4, 'چهار ماهه'),
    (5, 'شش ماهه'),
    (6, 'سالانه'),
    (7, 'متفرقه');

INSERT INTO GholakGhabzState (GholakGhabzStateId, GholakGhabzStateName) VALUES
    (1, 'صادر شده'),
    (2, 'چاپ شده'),
    (3, 'تخلیه شده'),
    (4, 'تخلیه در آینده'),
    (5, 'ابطال شده'),
    (6, 'انصراف از تخلیه'),
    (7, 'شمارش شده');

INSERT INTO GholakGroupState (GholakGroupStateId, GholakGroupStateName) VALUES
    (1, 'ثبت اولیه'),
    (2, 'تخلیه شده'),
    (3, 'شمارش شده');

INSERT INTO GholakRequestType (GholakRequestTypeId, GholakRequestTypeName) VALUES
    (1, 'قلک جدید'),
    (2, 'تخلیه قلک');

INSERT INTO GholakRequestState (GholakRequestStateId, GholakRequestStateName) VALUES
    (1, 'ثبت اولیه'),
    (2, 'تحویل قلک جدید به مامور'),
    (3, 'تحویل به دهشمند'),
    (4, 'تحویل تخلیه به مامور'),
    (5, 'تحویل به خیریه'),
    (6, 'قلک برگشتی');

GO

-- Sacrifices (Zebh): an animal slaughtered on behalf of a donor, once or for each period.

-- Purposes.
CREATE TABLE ZebhBabat (
    ZebhBabatId      BIGINT NOT NULL PRIMARY KEY,
    ZebhBabatName    TEXT,
    ZebhBabatActive  SMALLINT NOT NULL DEFAULT 1,
    IsSystemVariable SMALLINT NOT NULL DEFAULT 0 -- the program relies on the row
);

CREATE TABLE AnimalType (
    AnimalTypeId     BIGINT NOT NULL PRIMARY KEY,
    AnimalTypeName   TEXT,
    AnimalTypeActive SMALLINT NOT NULL DEFAULT 1,
    IsSystemVariable SMALLINT NOT NULL DEFAULT 0
);

-- The lowest price of one animal for one purpose.
CREATE TABLE BabatAnimal (
    BabatAnimalId    BIGINT NOT NULL PRIMARY KEY,
    ZebhBabatId      BIGINT NOT NULL REFERENCES ZebhBabat,
    AnimalTypeId     BIGINT NOT NULL REFERENCES AnimalType,
    BabatAnimalPrice BIGINT
);

-- A subscription.
CREATE TABLE ZebhEshterak (
    ZebhEshterakId BIGINT NOT NULL PRIMARY KEY,
    PersonId       BIGINT NOT NULL REFERENCES Person,
    Ehdakonandeh   TEXT,
    GhabzTypeId    BIGINT REFERENCES GhabzType,
    ZebhBabatId    BIGINT REFERENCES ZebhBabat,
    AnimalTypeId   BIGINT REFERENCES AnimalType,
    ZebhPrice      BIGINT,                      -- of one animal
    ZebhNumber     BIGINT,                      -- animals for each period
    StreetId       BIGINT REFERENCES Street,
    MamorSabtId    BIGINT,
    InsertDate     TEXT,
    EshterakState  SMALLINT NOT NULL DEFAULT 1, -- active
    HazfTypeId     BIGINT REFERENCES HazfType,
    MamorHazfId    BIGINT,
    HazfDate       TEXT,
    ReActiveDate   TEXT,                        -- the end of a pause, empty or NULL when ended for good
    Address        TEXT,
    Tell           TEXT,
    Mobile         TEXT,
    Cmnt           TEXT,
    CreateInfo     TEXT,
    EditInfo       TEXT
);
CREATE INDEX ZebhEshterak_Person ON ZebhEshterak (PersonId);
CREATE INDEX ZebhEshterak_Street ON ZebhEshterak (StreetId);

CREATE TABLE ZebhGhabzState (
    ZebhGhabzStateId   BIGINT NOT NULL PRIMARY KEY,
    ZebhGhabzStateName TEXT
);

CREATE TABLE ZebhGhabz (
    ZebhGhabzId      BIGINT NOT NULL PRIMARY KEY,
    ZebhGhabzNo      BIGINT,                      -- the printed number, counted for each branch
    BranchId         BIGINT,
    PersonId         BIGINT NOT NULL REFERENCES Person,
    GhabzTypeId      BIGINT REFERENCES GhabzType,
    MonthTypeId      BIGINT REFERENCES MonthType, -- an order taken at the office has 7 here and in GhabzTypeId
    StreetId         BIGINT REFERENCES Street,
    Date             TEXT,
    Year             INTEGER,
    ZebhGhabzStateId BIGINT REFERENCES ZebhGhabzState,
    Amount           BIGINT,                      -- 0 once cancelled
    AmountCreate     BIGINT,                      -- as issued
    Number           BIGINT,
    Babat            TEXT,
    Cmnt             TEXT,
    Tell             TEXT,
    Mobile           TEXT,
    Address          TEXT,
    Peyk             SMALLINT NOT NULL DEFAULT 0, -- sent by courier
    MamorId          BIGINT,
    UserId           BIGINT,
    ShiftId          BIGINT,
    PrintNo          BIGINT DEFAULT 0,
    PrintDate        TEXT,
    PardakhtTypeId   BIGINT REFERENCES PardakhtType,
    PardakhtCmnt     TEXT,
    VosoolDate       TEXT,
    VosoolUserId     BIGINT,
    EbtalDate        TEXT,
    ShenasehPardakht BIGINT,
    CreateInfo       TEXT,
    EditInfo         TEXT
);
CREATE INDEX ZebhGhabz_BranchKey ON ZebhGhabz ((ZebhGhabzId % 100), ZebhGhabzId);
CREATE INDEX ZebhGhabz_Number ON ZebhGhabz (BranchId, ZebhGhabzNo);
CREATE INDEX ZebhGhabz_Person ON ZebhGhabz (PersonId);
CREATE INDEX ZebhGhabz_Mamor ON ZebhGhabz (MamorId, Year);
CREATE INDEX ZebhGhabz_Date ON ZebhGhabz (Date);

-- What a receipt orders.
CREATE TABLE ZebhOrder (
    ZebhOrderId      BIGINT NOT NULL PRIMARY KEY,
    ZebhGhabzId      BIGINT NOT NULL REFERENCES ZebhGhabz,
    BranchId         BIGINT,
    ZebhBabatId      BIGINT REFERENCES ZebhBabat,
    AnimalTypeId     BIGINT REFERENCES AnimalType,
    IsLive           SMALLINT DEFAULT 0,          -- 1 meat handed over, 0 a sacrifice paid in money
    IsComplete       SMALLINT DEFAULT 0,          -- 1 a whole animal, 0 a share
    ZebhFory         SMALLINT DEFAULT 0,          -- urgent
    ZebhPrice        BIGINT,                      -- of all its animals
    ZebhNumber       BIGINT,                      -- animals, or packs of meat
    Weight           BIGINT,                      -- kilograms of meat
    ZebhInPlace      SMALLINT DEFAULT 0,          -- on site, at the date, time and address below
    ZebhInPlacePrice BIGINT,
    ZebhDate         TEXT,
    ZebhTime         TEXT,
    ZebhAddress      TEXT,
    ZebhState        SMALLINT NOT NULL DEFAULT 0, -- done
    MamorSabtId      BIGINT,
    CreateInfo       TEXT,
    EditInfo         TEXT
);
CREATE INDEX ZebhOrder_BranchKey ON ZebhOrder ((ZebhOrderId % 100), ZebhOrderId);
CREATE INDEX ZebhOrder_Receipt ON ZebhOrder (ZebhGhabzId);
CREATE INDEX ZebhOrder_State ON ZebhOrder (ZebhState);

INSERT INTO ZebhGhabzState (ZebhGhabzStateId, ZebhGhabzStateName) VALUES
    (1, 'درحال وصول'),
    (2, 'وصول شده'),
    (3, 'ابطال شده'),
    (4, 'پیش نویس');

-- Subscriptions take their prices from purpose 0.
INSERT INTO ZebhBabat (ZebhBabatId, ZebhBabatName, IsSystemVariable) VALUES
    (0, 'قربانی', 1),
    (1, 'عقیقه', 1);

INSERT INTO AnimalType (AnimalTypeId, AnimalTypeName, IsSystemVariable) VALUES
    (1, 'گوسفند', 1),
    (2, 'گاو', 1),
    (3, 'شتر', 1);

-- Whether on-site and urgent slaughter are offered, and their fees for one animal.
INSERT INTO Setting (SettingId, SettingName, SettingValue, PartName) VALUES
    (16, 'ZebhInPlace', '1', 'Zebh'),
    (17, 'ZebhInPlacePrice', '0', 'Zebh'),
    (18, 'ZebhFory', '1', 'Zebh'),
    (19, 'ZebhForyPrice', '0', 'Zebh');

GO

-- Wreaths and flowers that donors order for ceremonies.

-- The deceased, or the host.
CREATE TABLE CeremonyOwner (
    CeremonyOwnerId   BIGINT NOT NULL PRIMARY KEY,
    CeremonyOwnerName TEXT,
    RecordDate        TEXT,
    BranchId          BIGINT
);
CREATE INDEX CeremonyOwner_BranchKey ON CeremonyOwner ((CeremonyOwnerId % 100), CeremonyOwnerId);
CREATE INDEX CeremonyOwner_RecordDate ON CeremonyOwner (RecordDate);

CREATE TABLE Place (
    PlaceId      BIGINT NOT NULL PRIMARY KEY,
    PlaceName    TEXT,
    PlaceAddress TEXT,
    PlacePhone   TEXT,
    PlaceState   SMALLINT NOT NULL DEFAULT 1, -- active
    BranchId     BIGINT
);
CREATE INDEX Place_BranchKey ON Place ((PlaceId % 100), PlaceId);

CREATE TABLE CeremonyGroup (
    CeremonyGroupId   BIGINT NOT NULL PRIMARY KEY,
    CeremonyGroupName TEXT
);

-- Types that users add have keys from 11.
CREATE TABLE CeremonyType (
    CeremonyTypeId   BIGINT NOT NULL PRIMARY KEY,
    CeremonyTypeName TEXT,
    TabrikTasliat    SMALLINT NOT NULL DEFAULT 0, -- 1 congratulation, 0 condolence
    Sort             INTEGER,
    IsSystemVariable SMALLINT NOT NULL DEFAULT 0  -- cannot be deleted
);

CREATE TABLE Ceremony (
    CeremonyId      BIGINT NOT NULL PRIMARY KEY,
    BranchId        BIGINT,
    CeremonyTypeId  BIGINT REFERENCES CeremonyType,
    CeremonyOwnerId BIGINT REFERENCES CeremonyOwner,
    PlaceId         BIGINT REFERENCES Place, -- NULL on a seventh-day ceremony that is not yet completed
    CeremonyDate    TEXT,
    CeremonyTime    TEXT,                    -- hh:nn-hh:nn, the start alone, or NULL
    CeremonyGroupId BIGINT REFERENCES CeremonyGroup
);
CREATE INDEX Ceremony_BranchKey ON Ceremony ((CeremonyId % 100), CeremonyId);
CREATE INDEX Ceremony_Date ON Ceremony (CeremonyDate);
CREATE INDEX Ceremony_Owner ON Ceremony (CeremonyOwnerId);

CREATE TABLE ProductType (
    ProductTypeId   BIGINT NOT NULL PRIMARY KEY,
    ProductTypeName TEXT,
    TabrikTasliat   SMALLINT NOT NULL DEFAULT 0 -- offered for ceremony types with the same value
);

CREATE TABLE Product (
    ProductId     BIGINT NOT NULL PRIMARY KEY,
    ProductTypeId BIGINT REFERENCES ProductType,
    ProductName   TEXT,
    Price         BIGINT,
    ProductState  SMALLINT NOT NULL DEFAULT 1, -- active
    OrderId       BIGINT                       -- the place in lists
);

-- The channels by which orders arrive.
CREATE TABLE NahveSefaresh (
    NahveSefareshId   BIGINT NOT NULL PRIMARY KEY,
    NahveSefareshName TEXT
);

CREATE TABLE OrderGhabzState (
    OrderGhabzStateId   BIGINT NOT NULL PRIMARY KEY,
    OrderGhabzStateName TEXT
);

CREATE TABLE OrderGhabz (
    OrderGhabzId      BIGINT NOT NULL PRIMARY KEY,
    OrderGhabzNo      BIGINT,                      -- the printed number, counted for each branch
    BranchId          BIGINT,
    PersonId          BIGINT NOT NULL REFERENCES Person,
    NahveSefareshId   BIGINT REFERENCES NahveSefaresh,
    Calculated        SMALLINT NOT NULL DEFAULT 0, -- printed in a batch from the work list
    Date              TEXT,
    Year              INTEGER,
    OrderGhabzStateId BIGINT REFERENCES OrderGhabzState,
    Amount            BIGINT,                      -- 0 once cancelled
    AmountCreate      BIGINT,                      -- as issued
    Number            BIGINT,
    Babat             TEXT,
    Cmnt              TEXT,
    Tell              TEXT,
    Mobile            TEXT,
    Address           TEXT,
    Peyk              SMALLINT NOT NULL DEFAULT 0, -- sent by courier
    MamorId           BIGINT,
    UserId            BIGINT,
    ShiftId           BIGINT,
    PrintNo           BIGINT DEFAULT 0,
    PrintDate         TEXT,
    PardakhtTypeId    BIGINT REFERENCES PardakhtType,
    PardakhtCmnt      TEXT,
    VosoolDate        TEXT,
    VosoolUserId      BIGINT,
    EbtalDate         TEXT,
    ShenasehPardakht  BIGINT,
    CreateInfo        TEXT,
    EditInfo          TEXT
);
CREATE INDEX OrderGhabz_BranchKey ON OrderGhabz ((OrderGhabzId % 100), OrderGhabzId);
CREATE INDEX OrderGhabz_Number ON OrderGhabz (BranchId, OrderGhabzNo);
CREATE INDEX OrderGhabz_Person ON OrderGhabz (PersonId);
CREATE INDEX OrderGhabz_Mamor ON OrderGhabz (MamorId, Year);
CREATE INDEX OrderGhabz_Date ON OrderGhabz (Date);

CREATE TABLE ProductOrderState (
    ProductOrderStateId   BIGINT NOT NULL PRIMARY KEY,
    ProductOrderStateName TEXT
);

-- One product on a receipt. An order with SendForHafteh has a companion, at price 0, for the seventh-day ceremony.
CREATE TABLE ProductOrder (
    ProductOrderId          BIGINT NOT NULL PRIMARY KEY,
    OrderGhabzId            BIGINT NOT NULL REFERENCES OrderGhabz,
    BranchId                BIGINT,
    ProductId               BIGINT REFERENCES Product,
    CeremonyId              BIGINT REFERENCES Ceremony,
    PersonName              TEXT,   -- the giver, written on the product
    ArzeTasliatBe           TEXT,   -- to whom it is addressed
    ProductPrice            BIGINT,
    SendForHafteh           SMALLINT NOT NULL DEFAULT 0,
    SendForHaftehPrice      BIGINT,
    ProductOrderStateId     BIGINT REFERENCES ProductOrderState,
    OldProductOrderStateStr TEXT,   -- changes made after it was prepared, a line each
    MamorId                 BIGINT, -- who delivers it, 0 until it is sent
    CreateInfo              TEXT,
    EditInfo                TEXT
);
CREATE INDEX ProductOrder_BranchKey ON ProductOrder ((ProductOrderId % 100), ProductOrderId);
CREATE INDEX ProductOrder_Receipt ON ProductOrder (OrderGhabzId);
CREATE INDEX ProductOrder_Ceremony ON ProductOrder (CeremonyId);
CREATE INDEX ProductOrder_State ON ProductOrder (ProductOrderStateId);

INSERT INTO OrderGhabzState (OrderGhabzStateId, OrderGhabzStateName) VALUES
    (1, 'درحال وصول'),
    (2, 'وصول شده'),
    (3, 'ابطال شده'),
    (4, 'پیش نویس');

-- An order goes through 4, 5, 0, 1, 2 and 3.
INSERT INTO ProductOrderState (ProductOrderStateId, ProductOrderStateName) VALUES
    (0, 'چاپ شده'),
    (1, 'نصب شده'),
    (2, 'ارسال شده'),
    (3, 'برگشت شده'),
    (4, 'ثبت شده'),
    (5, 'درحال آماده سازی');

INSERT INTO CeremonyType (CeremonyTypeId, CeremonyTypeName, TabrikTasliat, Sort, IsSystemVariable) VALUES
    (1, 'ختم', 0, 1, 1),
    (2, 'هفتم', 0, 2, 1);

INSERT INTO Setting (SettingId, SettingName, SettingValue, PartName) VALUES
    (20, 'POrderAutoCreateHaftehCeremony', '0', 'Order'),
    (21, 'POrderAutoSendForHafteh', '0', 'Order'),
    (22, 'POrderAutoSendForHaftehPrice', '0', 'Order');

GO

-- One-off donations (Cash), in money or in goods (Kala).

-- Purposes to choose from. A receipt keeps the text, not the key.
CREATE TABLE Babat (
    BabatId   BIGINT NOT NULL PRIMARY KEY,
    BabatName TEXT
);

-- Who receives donations for the charity.
CREATE TABLE Girandeh (
    GirandehId   BIGINT NOT NULL PRIMARY KEY,
    GirandehName TEXT
);

CREATE TABLE KalaGroup (
    KalaGroupId   BIGINT NOT NULL PRIMARY KEY,
    KalaGroupName TEXT
);

CREATE TABLE Kala (
    KalaId      BIGINT NOT NULL PRIMARY KEY,
    KalaName    TEXT,
    KalaGroupId BIGINT REFERENCES KalaGroup
);

CREATE TABLE CashState (
    CashStateId   BIGINT NOT NULL PRIMARY KEY,
    CashStateName TEXT
);

CREATE TABLE Cash (
    CashId           BIGINT NOT NULL PRIMARY KEY,
    CashNo           BIGINT,                      -- the printed number, counted for each branch
    BranchId         BIGINT,
    PersonId         BIGINT NOT NULL REFERENCES Person,
    Ehdakonandeh     TEXT,                        -- the name of the giver, as printed
    Price            SMALLINT NOT NULL DEFAULT 1, -- 1 money, 0 goods
    KalaId           BIGINT REFERENCES Kala,
    HesabId          BIGINT REFERENCES Hesab,
    GirandehId       BIGINT REFERENCES Girandeh,
    Selected         SMALLINT NOT NULL DEFAULT 0,
    Date             TEXT,
    Year             INTEGER,
    CashStateId      BIGINT REFERENCES CashState,
    Amount           BIGINT,                      -- 0 once cancelled
    AmountCreate     BIGINT,                      -- as issued
    Number           BIGINT,
    Babat            TEXT,
    Cmnt             TEXT,
    Tell             TEXT,
    Mobile           TEXT,
    Address          TEXT,
    Peyk             SMALLINT NOT NULL DEFAULT 0, -- sent by courier
    MamorId          BIGINT,
    UserId           BIGINT,
    ShiftId          BIGINT,
    PrintNo          BIGINT DEFAULT 0,
    PrintDate        TEXT,
    PardakhtTypeId   BIGINT REFERENCES PardakhtType,
    PardakhtCmnt     TEXT,
    VosoolDate       TEXT,
    VosoolUserId     BIGINT,
    EbtalDate        TEXT,
    ShenasehPardakht BIGINT,
    CreateInfo       TEXT,
    EditInfo         TEXT
);
CREATE INDEX Cash_BranchKey ON Cash ((CashId % 100), CashId);
CREATE INDEX Cash_Number ON Cash (BranchId, CashNo);
CREATE INDEX Cash_Person ON Cash (PersonId);
CREATE INDEX Cash_Mamor ON Cash (MamorId, Year);
CREATE INDEX Cash_Date ON Cash (Date);

INSERT INTO CashState (CashStateId, CashStateName) VALUES
    (1, 'درحال وصول'),
    (2, 'وصول شده'),
    (3, 'ابطال شده'),
    (4, 'پیش نویس');

GO

-- The evaluation of agents: surveys of subscribers, commendations and violations.

-- The answers to the eight questions of a survey.
CREATE TABLE ArzyabyOption (
    OptionId   BIGINT NOT NULL PRIMARY KEY,
    OptionName TEXT,
    OptionType TEXT NOT NULL,   -- the question
    Sort       INTEGER NOT NULL -- the place in the list, and the points of the answer
);

-- A survey: what a subscriber says about the agent who collects.
CREATE TABLE Arzyaby (
    ArzyabyId         BIGINT NOT NULL PRIMARY KEY,
    RefId             BIGINT REFERENCES Eshterak,
    PersonId          BIGINT REFERENCES Person,
    AccTypeId         BIGINT REFERENCES AccType,
    MamorId           BIGINT,
    Date              TEXT,
    TamasTypeId       BIGINT REFERENCES ArzyabyOption, -- the result of the call
    AshenaTypeId      BIGINT REFERENCES ArzyabyOption, -- how the subscriber came to know the charity
    BarkhordTypeId    BIGINT REFERENCES ArzyabyOption, -- conduct
    MorajeeTypeId     BIGINT REFERENCES ArzyabyOption, -- time of visits
    NazmTypeId        BIGINT REFERENCES ArzyabyOption, -- punctuality
    EtelaresaniTypeId BIGINT REFERENCES ArzyabyOption, -- informing
    ArastegiTypeId    BIGINT REFERENCES ArzyabyOption, -- appearance
    RezayatTypeId     BIGINT REFERENCES ArzyabyOption, -- satisfaction
    GhabzTypeId       BIGINT REFERENCES GhabzType,     -- with Amount, what the subscriber wishes to give from now on
    Amount            BIGINT,
    ChangeAmount      BIGINT,                          -- what that changes each month
    UserId            BIGINT,
    MosahebehKonandeh TEXT,                            -- the interviewer
    CreateInfo        TEXT,
    EditInfo          TEXT
);
CREATE INDEX Arzyaby_Person ON Arzyaby (PersonId);
CREATE INDEX Arzyaby_Eshterak ON Arzyaby (RefId);
CREATE INDEX Arzyaby_Mamor ON Arzyaby (MamorId, Date);
CREATE INDEX Arzyaby_Date ON Arzyaby (Date);

CREATE TABLE TashvighType (
    TashvighTypeId   BIGINT NOT NULL PRIMARY KEY,
    TashvighTypeName TEXT
);

-- A commendation. It stays when its kind is deleted.
CREATE TABLE Tashvigh (
    TashvighId     BIGINT NOT NULL PRIMARY KEY,
    TashvighTypeId BIGINT,
    MamorId        BIGINT,
    Date           TEXT,
    Year           INTEGER,
    Type           TEXT,   -- the business line, by its Persian name
    TypeId         BIGINT, -- a number in that line, such as that of a receipt
    PersonId       BIGINT REFERENCES Person,
    Comment        TEXT,
    UserId         BIGINT,
    CreateInfo     TEXT,
    EditInfo       TEXT
);
CREATE INDEX Tashvigh_Person ON Tashvigh (PersonId);

CREATE TABLE TakhalofType (
    TakhalofTypeId   BIGINT NOT NULL PRIMARY KEY,
    TakhalofTypeName TEXT
);

-- A violation, kept like a commendation.
CREATE TABLE Takhalof (
    TakhalofId     BIGINT NOT NULL PRIMARY KEY,
    TakhalofTypeId BIGINT,
    MamorId        BIGINT,
    Date           TEXT,
    Year           INTEGER,
    Type           TEXT,
    TypeId         BIGINT,
    PersonId       BIGINT REFERENCES Person,
    Comment        TEXT,
    UserId         BIGINT,
    CreateInfo     TEXT,
    EditInfo       TEXT
);
CREATE INDEX Takhalof_Person ON Takhalof (PersonId);

-- A new survey starts with the call result 6. Points from 1 to 4 make scores out of 20.
INSERT INTO ArzyabyOption (OptionId, OptionName, OptionType, Sort) VALUES
    (1, 'پاسخ نداد', 'TamasType', 2),
    (2, 'خط اشغال بود', 'TamasType', 3),
    (3, 'شماره اشتباه است', 'TamasType', 4),
    (4, 'تماس در زمان دیگر', 'TamasType', 5),
    (5, 'مایل به پاسخگویی نبود', 'TamasType', 6),
    (6, 'مصاحبه انجام شد', 'TamasType', 1),
    (11, 'دوستان و آشنایان', 'AshenaType', 1),
    (12, 'مامور موسسه', 'AshenaType', 2),
    (13, 'تبلیغات و رسانه ها', 'AshenaType', 3),
    (14, 'مراسم و مجالس', 'AshenaType', 4),
    (15, 'سایر', 'AshenaType', 5),
    (21, 'ضعیف', 'BarkhordType', 1),
    (22, 'متوسط', 'BarkhordType', 2),
    (23, 'خوب', 'BarkhordType', 3),
    (24, 'عالی', 'BarkhordType', 4),
    (31, 'نامناسب', 'MorajeeType', 1),
    (32, 'نسبتا مناسب', 'MorajeeType', 2),
    (33, 'مناسب', 'MorajeeType', 3),
    (34, 'کاملا مناسب', 'MorajeeType', 4),
    (41, 'نامنظم', 'NazmType', 1),
    (42, 'نسبتا منظم', 'NazmType', 2),
    (43, 'منظم', 'NazmType', 3),
    (44, 'کاملا منظم', 'NazmType', 4),
    (51, 'ضعیف', 'EtelaresaniType', 1),
    (52, 'متوسط', 'EtelaresaniType', 2),
    (53, 'خوب', 'EtelaresaniType', 3),
    (54, 'عالی', 'EtelaresaniType', 4),
    (61, 'ضعیف', 'ArastegiType', 1),
    (62, 'متوسط', 'ArastegiType', 2),
    (63, 'خوب', 'ArastegiType', 3),
    (64, 'عالی', 'ArastegiType', 4),
    (71, 'ناراضی', 'RezayatType', 1),
    (72, 'نسبتا راضی', 'RezayatType', 2),
    (73, 'راضی', 'RezayatType', 3),
    (74, 'کاملا راضی', 'RezayatType', 4);

GO

-- SMS: providers, lines and who may use them, the queue, and the automatic messages.

-- Providers.
CREATE TABLE SMSSamaneh (
    SMSSamanehId   TEXT NOT NULL PRIMARY KEY,
    SMSSamanehName TEXT
);

CREATE TABLE SMSLine (
    SMSLine      BIGINT NOT NULL PRIMARY KEY, -- the sending number
    SMSUser      TEXT,                        -- the account, or a token stored protected
    SMSPass      TEXT,                        -- stored protected
    SMSDargah    TEXT,                        -- the kind of gateway
    SMSActive    SMALLINT NOT NULL DEFAULT 0,
    SMSSamanehId TEXT,
    gsm          SMALLINT NOT NULL DEFAULT 0  -- its messages are approved here and sent by other means
);

-- Who may use a line. The rows stay when the line is deleted.
CREATE TABLE SMSSecurity (
    UserId    BIGINT NOT NULL REFERENCES Users ON UPDATE CASCADE ON DELETE CASCADE,
    SMSLine   BIGINT NOT NULL,
    AllowSend SMALLINT NOT NULL DEFAULT 0, -- 1 may send, 0 may only queue
    PRIMARY KEY (UserId, SMSLine)
);

CREATE TABLE SMSSetting (
    SettingName  TEXT NOT NULL PRIMARY KEY,
    SettingValue TEXT
);

-- The queue. DateTime, Date and Time are those of queueing, and later those of sending.
CREATE TABLE SMSSend (
    SMSId           BIGINT NOT NULL PRIMARY KEY,
    BranchId        BIGINT,
    PersonId        BIGINT REFERENCES Person,    -- NULL on a test message
    DateTime        TEXT,                        -- Gregorian, yyyy/m/d hh:nn:ss
    Date            TEXT,
    Time            TEXT,
    Message         TEXT,
    Mobile          TEXT,
    RefId           BIGINT,                      -- the reference that the provider gave
    State           TEXT,
    PartName        TEXT,
    ObjectName      TEXT,                        -- the table of the record that the message is about
    ObjectId        BIGINT,
    SMSLine         BIGINT NOT NULL DEFAULT 0,   -- 0: the default line, once somebody approves the message
    RequestSendUser TEXT,
    AllowSendUser   TEXT,
    Send            SMALLINT NOT NULL DEFAULT 0, -- handed to the provider
    ClaimedAt       BIGINT,                      -- set while a computer is sending it, in seconds since 1970
    SendYear        INTEGER DEFAULT 0,           -- this and the next four: the time asked for, all 0 for at once
    SendMonth       INTEGER DEFAULT 0,
    SendDay         INTEGER DEFAULT 0,
    SendHour        INTEGER DEFAULT 0,
    SendMinutes     INTEGER DEFAULT 0
);
CREATE INDEX SMSSend_BranchKey ON SMSSend ((SMSId % 100), SMSId);
CREATE INDEX SMSSend_Person ON SMSSend (PersonId);
CREATE INDEX SMSSend_Queue ON SMSSend (Send, Date);

-- The message of each business event.
CREATE TABLE SMSAuto (
    SMSAutoId  BIGINT NOT NULL PRIMARY KEY,
    Name       TEXT NOT NULL UNIQUE,
    Cmnt       TEXT,
    PartName   TEXT,
    ObjectName TEXT,
    Message    TEXT,
    SMSLine    BIGINT NOT NULL DEFAULT 0,
    Active     SMALLINT NOT NULL DEFAULT 0
);

-- The placeholders of messages.
CREATE TABLE SMSField (
    SMSFieldId BIGINT NOT NULL PRIMARY KEY,
    PartName   TEXT,
    ObjectName TEXT,
    FieldName  TEXT,
    FieldSql   TEXT -- gives the value, with @ for the key of the record
);

INSERT INTO SMSSamaneh (SMSSamanehId, SMSSamanehName) VALUES
    ('SMSMelli', 'پیامک ملی'),
    ('SMSHooshmand', 'پیامک هوشمند'),
    ('ArdinData', 'آردین دیتا'),
    ('PishgamRayan', 'پیشگام رایان');

GO

-- The first texts of the automatic messages, all switched off, and the placeholders that messages can hold.
-- A placeholder is spelled with the Arabic yeh and kaf, as the keyboard setting KafoYe types it.

INSERT INTO SMSAuto (SMSAutoId, Name, PartName, ObjectName, Cmnt, Message) VALUES
    (1, 'PersonNew', 'Person', 'Person',
        'پس از ثبت دهشمند جدید',
        '{نام كامل} گرامی، به جمع نیکوکاران ما خوش آمدید. شماره دهشمندی شما {شماره دهشمند} است.'),
    (2, 'EshterakNew', 'Eshterak', 'Eshterak',
        'پس از ثبت اشتراک جدید',
        '{نام كامل} گرامی، اشتراک {نوع اشتراك} شما به شماره {شماره اشتراك} و مبلغ {مبلغ} ریال ثبت شد. سپاسگزاریم.'),
    (3, 'EshterakActive', 'Eshterak', 'Eshterak',
        'پس از فعال سازی دوباره اشتراک',
        '{نام كامل} گرامی، اشتراک {شماره اشتراك} دوباره فعال شد. از همراهی شما سپاسگزاریم.'),
    (4, 'EshterakHazf', 'Eshterak', 'Eshterak',
        'پس از حذف اشتراک',
        '{نام كامل} گرامی، اشتراک {شماره اشتراك} پایان یافت. از همراهی شما تا امروز سپاسگزاریم.'),
    (5, 'EshterakHazfMovaghat', 'Eshterak', 'Eshterak',
        'پس از حذف موقت اشتراک',
        '{نام كامل} گرامی، اشتراک {شماره اشتراك} تا تاریخ {تاريخ فعال سازي} متوقف شد.'),
    (6, 'EshterakNewGhabz', 'Eshterak', 'EshterakGhabz',
        'پس از صدور قبض دوره ای',
        '{نام كامل} گرامی، قبض اشتراک {دوره} به مبلغ {مبلغ} ریال صادر شد. شناسه پرداخت: {شناسه پرداخت}'),
    (7, 'EshterakNewGhabzMoredi', 'Eshterak', 'EshterakGhabz',
        'پس از صدور قبض متفرقه',
        '{نام كامل} گرامی، قبضی به مبلغ {مبلغ} ریال بابت {بابت} صادر شد. شناسه پرداخت: {شناسه پرداخت}'),
    (8, 'EshterakGhabzPardakht', 'Eshterak', 'EshterakGhabz',
        'پس از پرداخت قبض اشتراک',
        '{نام كامل} گرامی، مبلغ {مبلغ} ریال بابت {بابت} دریافت شد. نیکوکاری شما قبول باشد.'),
    (9, 'GholakPersonNew', 'Gholak', 'GholakPerson',
        'پس از تحویل قلک',
        '{نام كامل} گرامی، قلک شماره {شماره قلك} در تاریخ {تاريخ} به شما تحویل شد. سپاسگزاریم.'),
    (10, 'GholakGhabzAmount', 'Gholak', 'GholakGhabz',
        'پس از شمارش قلک',
        '{نام كامل} گرامی، قلک شماره {شماره قلك} شمارش شد و {مبلغ} ریال به نام شما ثبت شد. قبول باشد.'),
    (11, 'GholakGabzMoredi', 'Gholak', 'GholakGhabz',
        'پس از صدور قبض موردی قلک',
        '{نام كامل} گرامی، مبلغ {مبلغ} ریال از قلک شماره {شماره قلك} دریافت شد. قبول باشد.'),
    (12, 'ZebhEshterakNew', 'Zebh', 'ZebhEshterak',
        'پس از ثبت اشتراک ذبح',
        '{نام كامل} گرامی، اشتراک ذبح {نوع اشتراك} شما به شماره {شماره اشتراك} ثبت شد. سپاسگزاریم.'),
    (13, 'ZebhNewGhabz', 'Zebh', 'ZebhGhabz',
        'پس از صدور قبض ذبح',
        '{نام كامل} گرامی، قبض ذبح {شماره قبض} به مبلغ {مبلغ} ریال صادر شد. شناسه پرداخت: {شناسه پرداخت}'),
    (14, 'ZebhPayGhabz', 'Zebh', 'ZebhGhabz',
        'پس از پرداخت قبض ذبح',
        '{نام كامل} گرامی، مبلغ {مبلغ} ریال بابت قبض ذبح {شماره قبض} دریافت شد. قبول باشد.'),
    (15, 'ZebhDoneState', 'Zebh', 'ZebhOrder',
        'پس از انجام ذبح',
        '{نام كامل} گرامی، ذبح {دام} سفارش {شماره سفارش} انجام شد. قبول باشد.'),
    (16, 'OrderNewGhabz', 'Order', 'OrderGhabz',
        'پس از صدور قبض تاج گل',
        '{نام كامل} گرامی، قبض تاج گل {شماره قبض} به مبلغ {مبلغ} ریال صادر شد. شناسه پرداخت: {شناسه پرداخت}'),
    (17, 'OrderPayGhabz', 'Order', 'OrderGhabz',
        'پس از پرداخت قبض تاج گل',
        '{نام كامل} گرامی، مبلغ {مبلغ} ریال بابت قبض تاج گل {شماره قبض} دریافت شد. سپاسگزاریم.'),
    (18, 'ProductOrderNew', 'Order', 'ProductOrder',
        'پس از ثبت سفارش تاج گل',
        '{نام كامل} گرامی، سفارش {كالا} برای مراسم {صاحب مراسم} در تاریخ {تاريخ مراسم} ثبت شد.'),
    (19, 'OrderDoneState', 'Order', 'ProductOrder',
        'پس از نصب تاج گل',
        '{نام كامل} گرامی، سفارش {كالا} برای مراسم {صاحب مراسم} نصب شد.'),
    (20, 'OrderSendState', 'Order', 'ProductOrder',
        'پس از ارسال تاج گل',
        '{نام كامل} گرامی، سفارش {كالا} برای مراسم {صاحب مراسم} به {مكان مراسم} ارسال شد.'),
    (21, 'CashNewPriceGhabz', 'Cash', 'Cash',
        'پس از صدور قبض نقدی',
        '{نام كامل} گرامی، قبض {شماره قبض} به مبلغ {مبلغ} ریال بابت {بابت} صادر شد. سپاسگزاریم.'),
    (22, 'CashNewNoPriceGhabz', 'Cash', 'Cash',
        'پس از صدور قبض غیرنقدی',
        '{نام كامل} گرامی، قبض {شماره قبض} بابت {بابت} صادر شد. از هدیه شما سپاسگزاریم.'),
    (23, 'CashPayState', 'Cash', 'Cash',
        'پس از پرداخت قبض موردی',
        '{نام كامل} گرامی، کمک شما به مبلغ {مبلغ} ریال بابت {بابت} دریافت شد. قبول باشد.');

-- A query that finds no row drops the message, so names are looked up by outer joins.
INSERT INTO SMSField (SMSFieldId, PartName, ObjectName, FieldName, FieldSql) VALUES
    (1, 'All', 'Person', '{نام}',
        'SELECT Name FROM Person WHERE PersonId = @'),
    (2, 'All', 'Person', '{نام خانوادگي}',
        'SELECT Family FROM Person WHERE PersonId = @'),
    (3, 'All', 'Person', '{نام كامل}',
        'SELECT TRIM(COALESCE(Name, '''') || '' '' || COALESCE(Family, '''')) FROM Person WHERE PersonId = @'),
    (4, 'All', 'Person', '{پيش وند}',
        'SELECT PreNameText FROM Person LEFT JOIN PreNames USING (PreNameId) WHERE PersonId = @'),
    (5, 'All', 'Person', '{پس وند}',
        'SELECT PostNameText FROM Person LEFT JOIN PostNames USING (PostNameId) WHERE PersonId = @'),
    (6, 'All', 'Person', '{شماره دهشمند}',
        'SELECT PersonId FROM Person WHERE PersonId = @'),

    (7, 'Eshterak', 'Eshterak', '{شماره اشتراك}',
        'SELECT EshterakId FROM Eshterak WHERE EshterakId = @'),
    (8, 'Eshterak', 'Eshterak', '{مبلغ}',
        'SELECT Amount FROM Eshterak WHERE EshterakId = @'),
    (9, 'Eshterak', 'Eshterak', '{تاريخ}',
        'SELECT SabtDate FROM Eshterak WHERE EshterakId = @'),
    (10, 'Eshterak', 'Eshterak', '{نوع اشتراك}',
        'SELECT GhabzTypeName FROM Eshterak LEFT JOIN GhabzType USING (GhabzTypeId) WHERE EshterakId = @'),
    (11, 'Eshterak', 'Eshterak', '{تاريخ فعال سازي}',
        'SELECT ReActiveDate FROM Eshterak WHERE EshterakId = @'),

    (12, 'Eshterak', 'EshterakGhabz', '{شماره قبض}',
        'SELECT EshterakGhabzId FROM EshterakGhabz WHERE EshterakGhabzId = @'),
    (13, 'Eshterak', 'EshterakGhabz', '{مبلغ}',
        'SELECT Amount FROM EshterakGhabz WHERE EshterakGhabzId = @'),
    (14, 'Eshterak', 'EshterakGhabz', '{تاريخ}',
        'SELECT Date FROM EshterakGhabz WHERE EshterakGhabzId = @'),
    (15, 'Eshterak', 'EshterakGhabz', '{بابت}',
        'SELECT Babat FROM EshterakGhabz WHERE EshterakGhabzId = @'),
    (16, 'Eshterak', 'EshterakGhabz', '{شناسه پرداخت}',
        'SELECT ShenasehPardakht FROM EshterakGhabz WHERE EshterakGhabzId = @'),
    (17, 'Eshterak', 'EshterakGhabz', '{شماره اشتراك}',
        'SELECT EshterakId FROM EshterakGhabz WHERE EshterakGhabzId = @'),
    (18, 'Eshterak', 'EshterakGhabz', '{دوره}',
        'SELECT MonthTypeName FROM EshterakGhabz LEFT JOIN MonthType USING (MonthTypeId) WHERE EshterakGhabzId = @'),

    (19, 'Gholak', 'GholakPerson', '{شماره قلك}',
        'SELECT GholakNo FROM GholakPerson LEFT JOIN Gholak USING (GholakId) WHERE GholakPersonId = @'),
    (20, 'Gholak', 'GholakPerson', '{تاريخ}',
        'SELECT SabtDate FROM GholakPerson WHERE GholakPersonId = @'),
    (21, 'Gholak', 'GholakPerson', '{تحويل گيرنده}',
        'SELECT TahvilGirandeh FROM GholakPerson WHERE GholakPersonId = @'),

    (22, 'Gholak', 'GholakGhabz', '{شماره قبض}',
        'SELECT GholakGhabzId FROM GholakGhabz WHERE GholakGhabzId = @'),
    (23, 'Gholak', 'GholakGhabz', '{مبلغ}',
        'SELECT Amount FROM GholakGhabz WHERE GholakGhabzId = @'),
    (24, 'Gholak', 'GholakGhabz', '{تاريخ}',
        'SELECT Date FROM GholakGhabz WHERE GholakGhabzId = @'),
    (25, 'Gholak', 'GholakGhabz', '{بابت}',
        'SELECT Babat FROM GholakGhabz WHERE GholakGhabzId = @'),
    (26, 'Gholak', 'GholakGhabz', '{شناسه پرداخت}',
        'SELECT ShenasehPardakht FROM GholakGhabz WHERE GholakGhabzId = @'),
    (27, 'Gholak', 'GholakGhabz', '{شماره قلك}',
        'SELECT GholakNo FROM GholakGhabz LEFT JOIN Gholak USING (GholakId) WHERE GholakGhabzId = @'),
    (28, 'Gholak', 'GholakGhabz', '{تاريخ تخليه}',
        'SELECT TakhliehDate FROM GholakGhabz WHERE GholakGhabzId = @'),

    (29, 'Zebh', 'ZebhEshterak', '{شماره اشتراك}',
        'SELECT ZebhEshterakId FROM ZebhEshterak WHERE ZebhEshterakId = @'),
    (30, 'Zebh', 'ZebhEshterak', '{مبلغ}',
        'SELECT ZebhPrice * ZebhNumber FROM ZebhEshterak WHERE ZebhEshterakId = @'),
    (31, 'Zebh', 'ZebhEshterak', '{تاريخ}',
        'SELECT InsertDate FROM ZebhEshterak WHERE ZebhEshterakId = @'),
    (32, 'Zebh', 'ZebhEshterak', '{نوع اشتراك}',
        'SELECT GhabzTypeName FROM ZebhEshterak LEFT JOIN GhabzType USING (GhabzTypeId) WHERE ZebhEshterakId = @'),
    (33, 'Zebh', 'ZebhEshterak', '{دام}',
        'SELECT AnimalTypeName FROM ZebhEshterak LEFT JOIN AnimalType USING (AnimalTypeId) WHERE ZebhEshterakId = @'),

    (34, 'Zebh', 'ZebhGhabz', '{شماره قبض}',
        'SELECT ZebhGhabzNo FROM ZebhGhabz WHERE ZebhGhabzId = @'),
    (35, 'Zebh', 'ZebhGhabz', '{مبلغ}',
        'SELECT Amount FROM ZebhGhabz WHERE ZebhGhabzId = @'),
    (36, 'Zebh', 'ZebhGhabz', '{تاريخ}',
        'SELECT Date FROM ZebhGhabz WHERE ZebhGhabzId = @'),
    (37, 'Zebh', 'ZebhGhabz', '{بابت}',
        'SELECT Babat FROM ZebhGhabz WHERE ZebhGhabzId = @'),
    (38, 'Zebh', 'ZebhGhabz', '{شناسه پرداخت}',
        'SELECT ShenasehPardakht FROM ZebhGhabz WHERE ZebhGhabzId = @'),

    (39, 'Zebh', 'ZebhOrder', '{شماره سفارش}',
        'SELECT ZebhOrderId FROM ZebhOrder WHERE ZebhOrderId = @'),
    (40, 'Zebh', 'ZebhOrder', '{مبلغ}',
        'SELECT ZebhPrice FROM ZebhOrder WHERE ZebhOrderId = @'),
    (41, 'Zebh', 'ZebhOrder', '{تاريخ}',
        'SELECT Date FROM ZebhOrder LEFT JOIN ZebhGhabz USING (ZebhGhabzId) WHERE ZebhOrderId = @'),
    (42, 'Zebh', 'ZebhOrder', '{دام}',
        'SELECT AnimalTypeName FROM ZebhOrder LEFT JOIN AnimalType USING (AnimalTypeId) WHERE ZebhOrderId = @'),
    (43, 'Zebh', 'ZebhOrder', '{تعداد}',
        'SELECT ZebhNumber FROM ZebhOrder WHERE ZebhOrderId = @'),

    (44, 'Order', 'OrderGhabz', '{شماره قبض}',
        'SELECT OrderGhabzNo FROM OrderGhabz WHERE OrderGhabzId = @'),
    (45, 'Order', 'OrderGhabz', '{مبلغ}',
        'SELECT Amount FROM OrderGhabz WHERE OrderGhabzId = @'),
    (46, 'Order', 'OrderGhabz', '{تاريخ}',
        'SELECT Date FROM OrderGhabz WHERE OrderGhabzId = @'),
    (47, 'Order', 'OrderGhabz', '{بابت}',
        'SELECT Babat FROM OrderGhabz WHERE OrderGhabzId = @'),
    (48, 'Order', 'OrderGhabz', '{شناسه پرداخت}',
        'SELECT ShenasehPardakht FROM OrderGhabz WHERE OrderGhabzId = @'),

    (49, 'Order', 'ProductOrder', '{شماره سفارش}',
        'SELECT ProductOrderId FROM ProductOrder WHERE ProductOrderId = @'),
    (50, 'Order', 'ProductOrder', '{مبلغ}',
        'SELECT ProductPrice FROM ProductOrder WHERE ProductOrderId = @'),
    (51, 'Order', 'ProductOrder', '{اهداكننده}',
        'SELECT PersonName FROM ProductOrder WHERE ProductOrderId = @'),
    (52, 'Order', 'ProductOrder', '{كالا}',
        'SELECT ProductName FROM ProductOrder LEFT JOIN Product USING (ProductId) WHERE ProductOrderId = @'),
    (53, 'Order', 'ProductOrder', '{تاريخ مراسم}',
        'SELECT CeremonyDate FROM ProductOrder LEFT JOIN Ceremony USING (CeremonyId) WHERE ProductOrderId = @'),
    (54, 'Order', 'ProductOrder', '{صاحب مراسم}',
        'SELECT CeremonyOwnerName FROM ProductOrder
         LEFT JOIN Ceremony USING (CeremonyId)
         LEFT JOIN CeremonyOwner USING (CeremonyOwnerId) WHERE ProductOrderId = @'),
    (55, 'Order', 'ProductOrder', '{مكان مراسم}',
        'SELECT PlaceName FROM ProductOrder
         LEFT JOIN Ceremony USING (CeremonyId)
         LEFT JOIN Place USING (PlaceId) WHERE ProductOrderId = @'),

    (56, 'Cash', 'Cash', '{شماره قبض}',
        'SELECT CashNo FROM Cash WHERE CashId = @'),
    (57, 'Cash', 'Cash', '{مبلغ}',
        'SELECT Amount FROM Cash WHERE CashId = @'),
    (58, 'Cash', 'Cash', '{تاريخ}',
        'SELECT Date FROM Cash WHERE CashId = @'),
    (59, 'Cash', 'Cash', '{بابت}',
        'SELECT Babat FROM Cash WHERE CashId = @'),
    (60, 'Cash', 'Cash', '{شناسه پرداخت}',
        'SELECT ShenasehPardakht FROM Cash WHERE CashId = @'),
    (61, 'Cash', 'Cash', '{اهداكننده}',
        'SELECT Ehdakonandeh FROM Cash WHERE CashId = @');

GO

-- The receipts of all five lines, paid or not, under the same columns. A column that a line lacks is NULL.
-- VosoolDate is set only while the receipt is paid: the tables keep a date, "0" or an empty text in other states too.
-- The NULLs are typed so that PostgreSQL carries a condition on the view into each line.

CREATE VIEW vw_AllGhabz AS
SELECT Ghabz.*,
       Ghabz.VosoolUserId AS UserId,
       NULLIF(TRIM(COALESCE(Users.Name, '') || ' ' || COALESCE(Users.Family, '')), '') AS VosoolUser,
       Hesab.HesabName,
       PardakhtType.PardakhtTypeName
FROM (
    SELECT CAST(1 AS BIGINT) AS AccTypeId, EshterakGhabzId AS GhabzID, EshterakGhabzId AS GhabzNo,
           EshterakGhabzStateName AS GhabzState,
           CASE WHEN EshterakGhabzStateId = 4 THEN VosoolDate END AS VosoolDate,
           Eshterak.EhdaKonandeh AS Ehdakonandeh, CAST(NULL AS BIGINT) AS HesabId,
           AmountCreate, PardakhtTypeId, CAST(NULL AS TEXT) AS PardakhtCmnt, EbtalDate,
           PersonId, Date, EshterakGhabz.Year AS Year, EshterakGhabz.Amount AS Amount, Babat, Cmnt,
           PrintNo, PrintDate, VosoolUserId, MamorId,
           Tell, EshterakGhabz.Mobile AS Mobile, EshterakGhabz.Address AS Address
    FROM EshterakGhabz
    JOIN Eshterak USING (EshterakId)
    LEFT JOIN EshterakGhabzState USING (EshterakGhabzStateId)

    UNION ALL
    SELECT CAST(2 AS BIGINT), GholakGhabzId, GholakGhabzId, GholakGhabzStateName,
           CASE WHEN GholakGhabzStateId = 7 THEN ShomareshDate END,
           CAST(NULL AS TEXT), CAST(NULL AS BIGINT),
           CAST(NULL AS BIGINT), CAST(NULL AS BIGINT), CAST(NULL AS TEXT), CAST(NULL AS TEXT),
           PersonId, Date, Year, Amount, Babat, Cmnt, PrintNo, PrintDate, VosoolUserId, MamorId, Tell, Mobile, Address
    FROM GholakGhabz
    LEFT JOIN GholakGhabzState USING (GholakGhabzStateId)

    UNION ALL
    SELECT CAST(4 AS BIGINT), CashId, CashNo, CashStateName,
           CASE WHEN CashStateId = 2 THEN VosoolDate END,
           Ehdakonandeh, HesabId,
           AmountCreate, PardakhtTypeId, PardakhtCmnt, EbtalDate,
           PersonId, Date, Year, Amount, Babat, Cmnt, PrintNo, PrintDate, VosoolUserId, MamorId, Tell, Mobile, Address
    FROM Cash
    LEFT JOIN CashState USING (CashStateId)

    UNION ALL
    SELECT CAST(5 AS BIGINT), OrderGhabzId, OrderGhabzNo, OrderGhabzStateName,
           CASE WHEN OrderGhabzStateId = 2 THEN VosoolDate END,
           CAST(NULL AS TEXT), CAST(NULL AS BIGINT),
           AmountCreate, PardakhtTypeId, PardakhtCmnt, EbtalDate,
           PersonId, Date, Year, Amount, Babat, Cmnt, PrintNo, PrintDate, VosoolUserId, MamorId, Tell, Mobile, Address
    FROM OrderGhabz
    LEFT JOIN OrderGhabzState USING (OrderGhabzStateId)

    UNION ALL
    SELECT CAST(6 AS BIGINT), ZebhGhabzId, ZebhGhabzNo, ZebhGhabzStateName,
           CASE WHEN ZebhGhabzStateId = 2 THEN VosoolDate END,
           CAST(NULL AS TEXT), CAST(NULL AS BIGINT),
           AmountCreate, PardakhtTypeId, PardakhtCmnt, EbtalDate,
           PersonId, Date, Year, Amount, Babat, Cmnt, PrintNo, PrintDate, VosoolUserId, MamorId, Tell, Mobile, Address
    FROM ZebhGhabz
    LEFT JOIN ZebhGhabzState USING (ZebhGhabzStateId)
) AS Ghabz
LEFT JOIN Users ON Users.UserId = Ghabz.VosoolUserId
LEFT JOIN Hesab ON Hesab.HesabId = Ghabz.HesabId
LEFT JOIN PardakhtType ON PardakhtType.PardakhtTypeId = Ghabz.PardakhtTypeId;

-- The shift report reads the view by VosoolDate. Each index repeats the expression of its line above.
CREATE INDEX EshterakGhabz_Paid ON EshterakGhabz ((CASE WHEN EshterakGhabzStateId = 4 THEN VosoolDate END));
CREATE INDEX GholakGhabz_Paid ON GholakGhabz ((CASE WHEN GholakGhabzStateId = 7 THEN ShomareshDate END));
CREATE INDEX Cash_Paid ON Cash ((CASE WHEN CashStateId = 2 THEN VosoolDate END));
CREATE INDEX OrderGhabz_Paid ON OrderGhabz ((CASE WHEN OrderGhabzStateId = 2 THEN VosoolDate END));
CREATE INDEX ZebhGhabz_Paid ON ZebhGhabz ((CASE WHEN ZebhGhabzStateId = 2 THEN VosoolDate END));
