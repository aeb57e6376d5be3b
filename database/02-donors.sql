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
CREATE INDEX Person_Family ON Person (Family, Name, PersonId);
-- The duplicate finder reads these, narrower than the donors' rows, for a part of a number.
CREATE INDEX Person_Mobiles ON Person (Mobile, Mobile2, PersonId);
CREATE INDEX Person_Phones ON Person (Tell, HomeTell, OfficeTell, Fax, PersonId);
CREATE INDEX Person_BirthDay ON Person ((SUBSTR(BirthDate, 6, 5))); -- the birthday greetings look for a day

-- Every ending of each of a donor's numbers (the number from each of its places on), kept by the triggers at the end
-- of this file. A number holds a part where one of its endings begins with it, and those are found by the index.
CREATE TABLE PersonNumberPart (
    Kind     SMALLINT NOT NULL, -- 1 a telephone or the fax, 2 a mobile
    Part     TEXT NOT NULL,
    PersonId BIGINT NOT NULL
);
CREATE INDEX PersonNumberPart_Part ON PersonNumberPart (Kind, Part, PersonId);
CREATE INDEX PersonNumberPart_Person ON PersonNumberPart (PersonId);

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
-- only: sqlite
CREATE TRIGGER Person_NumbersAdded AFTER INSERT ON Person BEGIN
    UPDATE Person SET Tell = Tell WHERE PersonId = NEW.PersonId; -- its endings are written as for a change
END;
GO
-- only: sqlite
CREATE TRIGGER Person_NumbersChanged AFTER UPDATE OF PersonId, Tell, HomeTell, OfficeTell, Fax, Mobile, Mobile2
ON Person BEGIN
    DELETE FROM PersonNumberPart WHERE PersonId = OLD.PersonId;
    INSERT INTO PersonNumberPart (Kind, Part, PersonId)
    WITH RECURSIVE Numbers (Kind, Number) AS (
        SELECT 1, NEW.Tell UNION ALL SELECT 1, NEW.HomeTell UNION ALL SELECT 1, NEW.OfficeTell
        UNION ALL SELECT 1, NEW.Fax UNION ALL SELECT 2, NEW.Mobile UNION ALL SELECT 2, NEW.Mobile2),
    Endings (Kind, Part) AS (
        SELECT Kind, CAST(Number AS TEXT) FROM Numbers WHERE CAST(Number AS TEXT) <> ''
        UNION ALL
        SELECT Kind, SUBSTR(Part, 2) FROM Endings WHERE LENGTH(Part) > 1)
    SELECT Kind, Part, NEW.PersonId FROM Endings;
END;
GO
-- only: sqlite
CREATE TRIGGER Person_NumbersRemoved AFTER DELETE ON Person BEGIN
    DELETE FROM PersonNumberPart WHERE PersonId = OLD.PersonId;
END;
GO
-- only: postgresql
CREATE FUNCTION PersonNumberParts() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP <> 'INSERT' THEN
        DELETE FROM PersonNumberPart WHERE PersonId = OLD.PersonId;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        INSERT INTO PersonNumberPart (Kind, Part, PersonId)
        SELECT Kind, SUBSTR(Number, Place), NEW.PersonId
        FROM (VALUES (1, NEW.Tell), (1, NEW.HomeTell), (1, NEW.OfficeTell), (1, NEW.Fax), (2, NEW.Mobile),
                     (2, NEW.Mobile2)) AS Numbers (Kind, Number),
             generate_series(1, LENGTH(Number)) AS Place;
    END IF;
    RETURN NULL;
END $$;
GO
-- only: postgresql
CREATE TRIGGER Person_Numbers AFTER INSERT OR DELETE OR UPDATE OF PersonId, Tell, HomeTell, OfficeTell, Fax, Mobile,
    Mobile2 ON Person FOR EACH ROW EXECUTE FUNCTION PersonNumberParts();
