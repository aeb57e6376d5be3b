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
-- Also the latest receipt of a period, read from its end.
CREATE INDEX GholakGhabz_Period ON GholakGhabz (GholakId, Year, MonthTypeId, GholakGhabzId);
CREATE INDEX GholakGhabz_Person ON GholakGhabz (PersonId);
CREATE INDEX GholakGhabz_Radif ON GholakGhabz (Year, Radif);
CREATE INDEX GholakGhabz_Mamor ON GholakGhabz (MamorId, Year);
CREATE INDEX GholakGhabz_Date ON GholakGhabz (Date);
CREATE INDEX GholakGhabz_Street ON GholakGhabz (StreetId); -- an emptier's page sums the boxes of a street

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
