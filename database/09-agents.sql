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
-- the agents' scores count the surveys of each agent and each set of answers from here, without the table
CREATE INDEX Arzyaby_Scores ON Arzyaby (MamorId, BarkhordTypeId, EtelaresaniTypeId, NazmTypeId, ArastegiTypeId,
                                        RezayatTypeId, Date, ChangeAmount);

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
CREATE INDEX Tashvigh_Year ON Tashvigh (Year); -- the lists of a year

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
CREATE INDEX Takhalof_Year ON Takhalof (Year); -- the lists of a year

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

-- The receipts that each outside accounting package has been given, so that no export enters one twice.
CREATE TABLE VoucherExport (
    Package    INTEGER NOT NULL, -- 1 Noavaran, 2 Parsian
    AccTypeId  BIGINT NOT NULL REFERENCES AccType,
    GhabzID    BIGINT NOT NULL,  -- the receipt's key in its line
    VosoolDate TEXT,             -- the collection that was entered
    Document   TEXT,             -- the file, or the package's document number
    CreateInfo TEXT,
    Going      TEXT,             -- while it goes out, since when; NULL once the package has it
    PRIMARY KEY (Package, AccTypeId, GhabzID)
);
CREATE INDEX VoucherExport_Document ON VoucherExport (Package, Document);
CREATE INDEX VoucherExport_Going ON VoucherExport (Package, Going); -- the few marks still going among all
