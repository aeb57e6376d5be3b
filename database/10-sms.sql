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
CREATE INDEX SMSSend_Object ON SMSSend (ObjectId, ObjectName);

-- The donors greeted for a day, by Courida or the birthday screen, with the message: none is greeted twice.
CREATE TABLE BirthdayGreeting (
    PersonId BIGINT NOT NULL REFERENCES Person ON DELETE CASCADE,
    Date     TEXT NOT NULL,
    SMSId    BIGINT NOT NULL, -- the message of SMSSend, which the outbox may reject
    PRIMARY KEY (PersonId, Date)
);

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
