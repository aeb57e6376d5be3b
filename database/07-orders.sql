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
CREATE INDEX OrderGhabz_NumberInAnyBranch ON OrderGhabz (OrderGhabzNo);
CREATE INDEX OrderGhabz_Person ON OrderGhabz (PersonId);
CREATE INDEX OrderGhabz_Mamor ON OrderGhabz (MamorId, Year);
CREATE INDEX OrderGhabz_Year ON OrderGhabz (Year); -- the lists of a year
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
