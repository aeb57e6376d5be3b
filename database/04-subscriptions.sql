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
CREATE INDEX Eshterak_StreetSums ON Eshterak (StreetId, Hazf, Amount); -- the street register counts from here
-- the few that are paused, whose list opens by itself; the condition is written as subscriptions::isPaused writes it
CREATE INDEX Eshterak_Paused ON Eshterak (EshterakId) WHERE Hazf = 1 AND ReActiveDate <> '';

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
-- Also the latest receipt of a period, read from its end.
CREATE INDEX EshterakGhabz_Period ON EshterakGhabz (EshterakId, Year, MonthTypeId, EshterakGhabzId);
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
