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
CREATE INDEX Cash_NumberInAnyBranch ON Cash (CashNo);
CREATE INDEX Cash_Person ON Cash (PersonId);
CREATE INDEX Cash_Mamor ON Cash (MamorId, Year);
CREATE INDEX Cash_Year ON Cash (Year); -- the lists of a year
CREATE INDEX Cash_Date ON Cash (Date);

INSERT INTO CashState (CashStateId, CashStateName) VALUES
    (1, 'درحال وصول'),
    (2, 'وصول شده'),
    (3, 'ابطال شده'),
    (4, 'پیش نویس');
