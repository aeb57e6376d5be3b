-- Volunteers: donors who also give their time. Every table names a volunteer by PersonId.

CREATE TABLE vo_FamilyType (
    FamilyTypeId   BIGINT NOT NULL PRIMARY KEY,
    FamilyTypeName TEXT
);

CREATE TABLE vo_SocialType (
    SocialTypeId   BIGINT NOT NULL PRIMARY KEY,
    SocialTypeName TEXT
);

CREATE TABLE vo_CulturalType (
    CulturalTypeId   BIGINT NOT NULL PRIMARY KEY,
    CulturalTypeName TEXT
);

CREATE TABLE vo_CoverType (
    CoverTypeId   BIGINT NOT NULL PRIMARY KEY,
    CoverTypeName TEXT
);

CREATE TABLE vo_FinancialType (
    FinancialTypeId   BIGINT NOT NULL PRIMARY KEY,
    FinancialTypeName TEXT
);

CREATE TABLE vo_QualityType (
    QualityTypeId   BIGINT NOT NULL PRIMARY KEY,
    QualityTypeName TEXT
);

CREATE TABLE vo_PicType (
    PicTypeId   BIGINT NOT NULL PRIMARY KEY,
    PicTypeName TEXT
);

-- Activities and skills are trees, with ParentId 0 at the top.
CREATE TABLE vo_Activity (
    ActivityId   BIGINT NOT NULL PRIMARY KEY,
    ActivityName TEXT,
    ParentId     BIGINT NOT NULL DEFAULT 0,
    SortId       INTEGER
);

CREATE TABLE vo_Skill (
    SkillId   BIGINT NOT NULL PRIMARY KEY,
    SkillName TEXT,
    ParentId  BIGINT NOT NULL DEFAULT 0,
    SortId    INTEGER
);

-- A project.
CREATE TABLE vo_Projeh (
    ProjehId      BIGINT NOT NULL PRIMARY KEY,
    ProjehName    TEXT,
    StartDate     TEXT,
    EndDate       TEXT,
    ProjehAddress TEXT
);

CREATE TABLE vo_Volunteer (
    PersonId        BIGINT NOT NULL PRIMARY KEY REFERENCES Person,
    VolunteerId     BIGINT, -- the number that users see
    FamilyTypeId    BIGINT REFERENCES vo_FamilyType,
    SocialTypeId    BIGINT REFERENCES vo_SocialType,
    CultureTypeId   BIGINT REFERENCES vo_CulturalType,
    CoverTypeId     BIGINT REFERENCES vo_CoverType,
    FinancialTypeId BIGINT REFERENCES vo_FinancialType,
    Comment         TEXT,
    Active          SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX vo_Volunteer_Number ON vo_Volunteer (VolunteerId);

CREATE TABLE vo_VolunteerActivity (
    PersonId   BIGINT NOT NULL REFERENCES Person,
    ActivityId BIGINT NOT NULL REFERENCES vo_Activity,
    PRIMARY KEY (PersonId, ActivityId)
);

CREATE TABLE vo_VolunteerSkill (
    PersonId BIGINT NOT NULL REFERENCES Person,
    SkillId  BIGINT NOT NULL REFERENCES vo_Skill,
    PRIMARY KEY (PersonId, SkillId)
);

CREATE TABLE vo_VolunteerProjeh (
    PersonId      BIGINT NOT NULL REFERENCES Person,
    ProjehId      BIGINT NOT NULL REFERENCES vo_Projeh,
    ActivityId    BIGINT REFERENCES vo_Activity,
    QualityTypeId BIGINT REFERENCES vo_QualityType,
    MajmoeSaat    BIGINT, -- hours worked
    MajmoeDay     BIGINT, -- days worked
    PRIMARY KEY (PersonId, ProjehId)
);

-- A scanned document.
CREATE TABLE vo_VolunteerPic (
    VolunteerPicId BIGINT NOT NULL PRIMARY KEY,
    PersonId       BIGINT NOT NULL REFERENCES Person,
    PicTypeId      BIGINT REFERENCES vo_PicType,
    Pic            TEXT -- the name of the picture in the picture store
);
CREATE INDEX vo_VolunteerPic_Person ON vo_VolunteerPic (PersonId);
