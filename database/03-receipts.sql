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
CREATE INDEX Variz_Year ON Variz (AccTypeId, Year); -- the deposits of every agent in a year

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
