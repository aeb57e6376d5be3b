-- From the schema of 1.0.0.0 to that of 1.1.0.0. The tables, indexes and triggers are written as in the files above.

-- Donors

DROP INDEX Person_Family;
CREATE INDEX Person_Family ON Person (Family, Name, PersonId);
CREATE INDEX Person_Mobiles ON Person (Mobile, Mobile2, PersonId);
CREATE INDEX Person_Phones ON Person (Tell, HomeTell, OfficeTell, Fax, PersonId);
CREATE INDEX Person_BirthDay ON Person ((SUBSTR(BirthDate, 6, 5)));

CREATE TABLE PersonNumberPart (
    Kind     SMALLINT NOT NULL,
    Part     TEXT NOT NULL,
    PersonId BIGINT NOT NULL
);

GO
-- only: sqlite
-- The endings of every donor's numbers, as the triggers write them; the indexes are made once they are there.
INSERT INTO PersonNumberPart (Kind, Part, PersonId)
WITH RECURSIVE Numbers (PersonId, Kind, Number) AS (
    SELECT PersonId, 1, Tell FROM Person UNION ALL SELECT PersonId, 1, HomeTell FROM Person
    UNION ALL SELECT PersonId, 1, OfficeTell FROM Person UNION ALL SELECT PersonId, 1, Fax FROM Person
    UNION ALL SELECT PersonId, 2, Mobile FROM Person UNION ALL SELECT PersonId, 2, Mobile2 FROM Person),
Endings (PersonId, Kind, Part) AS (
    SELECT PersonId, Kind, CAST(Number AS TEXT) FROM Numbers WHERE CAST(Number AS TEXT) <> ''
    UNION ALL
    SELECT PersonId, Kind, SUBSTR(Part, 2) FROM Endings WHERE LENGTH(Part) > 1)
SELECT Kind, Part, PersonId FROM Endings;
GO
-- only: postgresql
INSERT INTO PersonNumberPart (Kind, Part, PersonId)
SELECT Kind, SUBSTR(Number, Place), PersonId
FROM Person,
     LATERAL (VALUES (1, Tell), (1, HomeTell), (1, OfficeTell), (1, Fax), (2, Mobile), (2, Mobile2))
         AS Numbers (Kind, Number),
     generate_series(1, LENGTH(Number)) AS Place;
GO

CREATE INDEX PersonNumberPart_Part ON PersonNumberPart (Kind, Part, PersonId);
CREATE INDEX PersonNumberPart_Person ON PersonNumberPart (PersonId);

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
GO

-- Receipts and their lines

CREATE INDEX Variz_Year ON Variz (AccTypeId, Year);

CREATE INDEX Eshterak_StreetSums ON Eshterak (StreetId, Hazf, Amount);
CREATE INDEX Eshterak_Paused ON Eshterak (EshterakId) WHERE Hazf = 1 AND ReActiveDate <> '';
DROP INDEX EshterakGhabz_Period;
CREATE INDEX EshterakGhabz_Period ON EshterakGhabz (EshterakId, Year, MonthTypeId, EshterakGhabzId);

DROP INDEX GholakGhabz_Period;
CREATE INDEX GholakGhabz_Period ON GholakGhabz (GholakId, Year, MonthTypeId, GholakGhabzId);
CREATE INDEX GholakGhabz_Street ON GholakGhabz (StreetId);

CREATE INDEX ZebhGhabz_NumberInAnyBranch ON ZebhGhabz (ZebhGhabzNo);
CREATE INDEX ZebhGhabz_Year ON ZebhGhabz (Year);
CREATE INDEX OrderGhabz_NumberInAnyBranch ON OrderGhabz (OrderGhabzNo);
CREATE INDEX OrderGhabz_Year ON OrderGhabz (Year);
CREATE INDEX Cash_NumberInAnyBranch ON Cash (CashNo);
CREATE INDEX Cash_Year ON Cash (Year);

-- Agents

CREATE INDEX Arzyaby_Scores ON Arzyaby (MamorId, BarkhordTypeId, EtelaresaniTypeId, NazmTypeId, ArastegiTypeId,
                                        RezayatTypeId, Date, ChangeAmount);
CREATE INDEX Tashvigh_Year ON Tashvigh (Year);
CREATE INDEX Takhalof_Year ON Takhalof (Year);

-- Starts empty: a receipt exported before the update is not known to have been, and may be exported once more.
CREATE TABLE VoucherExport (
    Package    INTEGER NOT NULL,
    AccTypeId  BIGINT NOT NULL REFERENCES AccType,
    GhabzID    BIGINT NOT NULL,
    VosoolDate TEXT,
    Document   TEXT,
    CreateInfo TEXT,
    Going      TEXT,
    PRIMARY KEY (Package, AccTypeId, GhabzID)
);
CREATE INDEX VoucherExport_Document ON VoucherExport (Package, Document);
CREATE INDEX VoucherExport_Going ON VoucherExport (Package, Going);

-- SMS

CREATE INDEX SMSSend_Object ON SMSSend (ObjectId, ObjectName);

-- Starts empty: a donor greeted on the day of the update, before it, may be greeted once more that day.
CREATE TABLE BirthdayGreeting (
    PersonId BIGINT NOT NULL REFERENCES Person ON DELETE CASCADE,
    Date     TEXT NOT NULL,
    SMSId    BIGINT NOT NULL,
    PRIMARY KEY (PersonId, Date)
);
