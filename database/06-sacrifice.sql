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
CREATE INDEX ZebhGhabz_NumberInAnyBranch ON ZebhGhabz (ZebhGhabzNo);
CREATE INDEX ZebhGhabz_Person ON ZebhGhabz (PersonId);
CREATE INDEX ZebhGhabz_Mamor ON ZebhGhabz (MamorId, Year);
CREATE INDEX ZebhGhabz_Year ON ZebhGhabz (Year); -- the lists of a year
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
