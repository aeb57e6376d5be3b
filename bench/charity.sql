-- Years of work of a large charity, added to the demonstration data. The table Scale says how many donors it has, and
-- all else follows from that: every donor has as much history in a small charity as in a large one.
-- Numbers start above 1000, clear of the demonstration's. Today is 1405/10/05.

CREATE TEMP TABLE Counter (n BIGINT PRIMARY KEY);
INSERT INTO Counter
WITH RECURSIVE Up (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Up, Scale WHERE n < donors OR n < 200) SELECT n FROM Up;

CREATE TEMP TABLE FirstName (n BIGINT PRIMARY KEY, Word TEXT);
INSERT INTO FirstName VALUES
    (0, 'محمد'), (1, 'علي'), (2, 'حسين'), (3, 'رضا'), (4, 'مهدي'), (5, 'حسن'),
    (6, 'احمد'), (7, 'محسن'), (8, 'سعيد'), (9, 'مجيد'), (10, 'حميد'), (11, 'امير'),
    (12, 'جواد'), (13, 'عباس'), (14, 'مرتضي'), (15, 'مصطفي'), (16, 'ناصر'), (17, 'كاظم'),
    (18, 'بهروز'), (19, 'فرهاد'), (20, 'فاطمه'), (21, 'زهرا'), (22, 'مريم'), (23, 'زينب'),
    (24, 'معصومه'), (25, 'سميه'), (26, 'ليلا'), (27, 'نرگس'), (28, 'اعظم'), (29, 'طاهره'),
    (30, 'الهام'), (31, 'سارا'), (32, 'مينا'), (33, 'پروين'), (34, 'اكرم'), (35, 'شيرين'),
    (36, 'مهناز'), (37, 'نسرين'), (38, 'رقيه'), (39, 'كبري');
CREATE TEMP TABLE Stem (n BIGINT PRIMARY KEY, Word TEXT);
INSERT INTO Stem VALUES
    (0, 'محمدي'), (1, 'حسيني'), (2, 'احمدي'), (3, 'كريمي'), (4, 'موسوي'), (5, 'جعفري'),
    (6, 'صادقي'), (7, 'رحيمي'), (8, 'رضايي'), (9, 'مرادي'), (10, 'حيدري'), (11, 'ابراهيمي'),
    (12, 'كاظمي'), (13, 'قاسمي'), (14, 'هاشمي'), (15, 'عباسي'), (16, 'صالحي'), (17, 'نوري'),
    (18, 'يوسفي'), (19, 'اكبري'), (20, 'شريفي'), (21, 'طاهري'), (22, 'باقري'), (23, 'نجفي'),
    (24, 'سلطاني'), (25, 'عزيزي'), (26, 'اميني'), (27, 'رستمي'), (28, 'زارعي'), (29, 'سليماني'),
    (30, 'فتحي'), (31, 'قرباني'), (32, 'محمودي'), (33, 'نظري'), (34, 'يزداني'), (35, 'بهرامي'),
    (36, 'توكلي'), (37, 'جلالي'), (38, 'خسروي'), (39, 'دهقان'), (40, 'رنجبر'), (41, 'شجاعي'),
    (42, 'عسگري'), (43, 'غلامي'), (44, 'فرهادي'), (45, 'گودرزي'), (46, 'لطفي'), (47, 'مقدم'),
    (48, 'نيكنام'), (49, 'وحيدي'), (50, 'پارسا'), (51, 'چراغي'), (52, 'آقايي'), (53, 'آذري'),
    (54, 'تهراني'), (55, 'شيرازي'), (56, 'اصفهاني'), (57, 'كاشاني'), (58, 'تبريزي'), (59, 'يزدي');
CREATE TEMP TABLE Ending (n BIGINT PRIMARY KEY, Word TEXT);
INSERT INTO Ending VALUES
    (0, ''), (1, ''), (2, ' نيا'), (3, ' پور'), (4, ' زاده'), (5, ' فر'),
    (6, ' راد'), (7, ' نژاد'), (8, ' منش'), (9, ' اصل');

-- The fifty months from 1401/09 to 1405/10. Prefix lacks only the day.
CREATE TEMP TABLE Months AS
SELECT n AS m, Year, Month, Year || '/' || SUBSTR(CAST(100 + Month AS TEXT), 2) || '/' AS Prefix
FROM (SELECT n, 1401 + (n + 7) / 12 AS Year, (n + 7) % 12 + 1 AS Month FROM Counter WHERE n <= 50) Numbered;

-- Twenty agents on two hundred streets, of which agent 1001 has a quarter.
INSERT INTO Mamor (MamorId, MamorName, MamorFamily, MGhabz, MGholak, MOrderCash)
SELECT 1001 + n, FirstName.Word, Stem.Word, 1, 1, 1 FROM FirstName JOIN Stem USING (n) WHERE n < 20;
INSERT INTO Street (StreetId, StreetName, MamorVosoolId, MamorTakhliehId, MamorTahvilId)
SELECT 1000 + Counter.n, 'خيابان ' || Word || ' ' || (1 + Counter.n / 60),
    CASE WHEN Counter.n % 4 = 1 THEN 1001 ELSE 1002 + Counter.n % 19 END, 1001 + Counter.n % 20, 1001 + Counter.n % 20
FROM Counter JOIN Stem ON Stem.n = Counter.n % 60 WHERE Counter.n <= 200;

-- Donors

CREATE TEMP TABLE Donor AS
SELECT Drawn.n, (1000 + Drawn.n) * 100 + 1 AS PersonId, FirstName.Word AS Name, Stem.Word || Ending.Word AS Family,
    CASE WHEN FirstName.n < 20 THEN 1 ELSE 0 END AS Sex, StreetId, MamorVosoolId AS MamorId,
    StreetName || '، كوچه ' || (1 + luck % 37) || '، پلاك ' || (1 + luck % 211) AS Address,
    '0900' || (3000000 + Drawn.n * 7) AS Mobile, '0210' || (1000000 + Drawn.n * 13) AS Tell,
    CAST(500000 * (1 + luck % 11) AS BIGINT) AS Amount, SUBSTR(CAST(101 + luck % 28 AS TEXT), 2) AS Day,
    1 + (Drawn.n - 1) * 49 / donors AS m,
    'مهدي رضوي | admin | UserId:1 | OFFICE-1 | 1403/02/11 | 10:' || (10 + luck % 50) || ':00' AS Stamp
FROM (SELECT n, donors, n * 2654435761 % 4294967291 AS luck FROM Counter, Scale WHERE n <= donors) Drawn
JOIN FirstName ON FirstName.n = luck % 40
JOIN Stem ON Stem.n = luck / 40 % 60
JOIN Ending ON Ending.n = luck / 2400 % 10
JOIN Street ON StreetId = 1001 + Drawn.n / 5 % 200;

INSERT INTO Person (PersonId, BranchId, Name, Family, PreNameId, Sex, BirthDate, Address, Tell, Mobile, UserId, Eshterak,
    Gholak, Cash, [Order], Zebh, Accept, InsertDate, Year, Title, CreateInfo, EditInfo)
SELECT PersonId, 1, Name, Family, 2 - Sex, Sex, (1325 + n % 53) || '/0' || (1 + n % 9) || '/' || Day, Address, Tell, Mobile,
    1, CASE WHEN n % 5 = 0 THEN 1 END, CASE WHEN n % 20 = 0 THEN 1 END, 1 - n % 2, 1 - n % 2, 1 - n % 2, 1, Prefix || Day,
    Year, 'حضور محترم سرور گرامي ' || Name || ' ' || Family, Stamp, Stamp
FROM Donor JOIN Months USING (m) ORDER BY n;
INSERT INTO PersonTag (PersonId, TagId) SELECT PersonId, 1 + n / 4 % 3 FROM Donor WHERE n % 4 = 0;
INSERT INTO PersonGroup (PersonId, GroupId) SELECT PersonId, 1 FROM Donor WHERE n % 10 = 0;
INSERT INTO Etebary (EtebaryId, PersonId, Amount, AccTypeId, Date, Year, PardakhtTypeId, CreateInfo)
SELECT 1000 + n, PersonId, Amount, 7, Prefix || Day, Year, 1, Stamp FROM Donor JOIN Months USING (m) WHERE n % 10 = 0;
INSERT INTO YadAvari (YadAvariId, YadAvariTypeId, Date, AccTypeId, Active, PersonId, RefId, Cmnt)
SELECT 1000 + n, 1, Prefix || Day, 7, 0, PersonId, PersonId, 'تماس براي تشكر'
FROM Donor JOIN Months USING (m) WHERE n % 5 = 0;
INSERT INTO LogCall (LogCallId, BranchId, PersonId, TableName, TableId, Date, Time, UserId, Comment)
SELECT 1000 + n, 1, PersonId, 'Person', PersonId, Prefix || Day, '10:30:00', 1, 'پيگيري پرداخت'
FROM Donor JOIN Months USING (m) WHERE n % 2 = 0;

-- Every fifth donor subscribes, monthly. The receipts of the last two months are open; of the others a few were declined.

INSERT INTO Eshterak (EshterakId, PersonId, EhdaKonandeh, StreetId, StreetRadif, GhabzTypeId, Amount, SabtDate,
    MamorSabtId, Address, Phone, Mobile, Year, CreateInfo)
SELECT 1000 + n / 5, PersonId, Name || ' ' || Family, StreetId, 1 + n / 1000, 1, Amount, '1401/08/' || Day, MamorId, Address,
    Tell, Mobile, 1401, Stamp
FROM Donor WHERE n % 5 = 0 ORDER BY n;

INSERT INTO EshterakGhabz (EshterakGhabzId, EshterakId, Year, MonthTypeId, GhabzTypeId, Radif, Date, EshterakGhabzStateId,
    Amount, AmountCreate, MamorId, StreetId, StreetRadif, Name, Family, Address, Mobile, Tell, MatnId, Babat, Cmnt, PrintNo,
    PrintDate, VosoolDate, VosoolUserId, PardakhtTypeId, ShenasehPardakht, CreateInfo, EditInfo)
SELECT ((Year * 100 + Month) * 10000000 + 1000 + n / 5) * 10, 1000 + n / 5, Year, Month, 1,
    1000 + (Month - 1) * (donors / 5) + n / 5, Prefix || '01', State, CASE WHEN State = 3 THEN 0 ELSE Amount END, Amount,
    MamorId, StreetId, 1 + n / 1000, Name, Family, Address, Mobile, Tell, 1, MonthTypeName || ' ماه ' || Year,
    CASE WHEN State = 3 THEN 'انصراف از پرداخت - مبلغ قبض ' || Amount ELSE '' END, CASE WHEN State = 1 THEN 0 ELSE 1 END,
    CASE WHEN State = 1 THEN '' ELSE Prefix || '01' END, CASE WHEN State > 1 THEN Prefix || Day END,
    CASE WHEN State = 4 THEN 1 END, CASE WHEN State = 4 THEN 1 + n % 3 END, 100000 + (n * 7919 + Month) % 899999, Stamp,
    CASE WHEN State = 1 THEN '' ELSE Stamp END
FROM (SELECT n, Amount, MamorId, StreetId, Name, Family, Address, Mobile, Tell, Day, Stamp, Year, Month, Prefix,
          CASE WHEN Months.m > 48 THEN 1 WHEN (n + Months.m) % 29 = 0 THEN 3 ELSE 4 END AS State
      FROM Months CROSS JOIN Donor WHERE n % 5 = 0) Due
JOIN MonthType ON MonthTypeId = Month CROSS JOIN Scale ORDER BY Year, Month, n;

INSERT INTO Arzyaby (ArzyabyId, RefId, PersonId, AccTypeId, MamorId, Date, TamasTypeId, AshenaTypeId, BarkhordTypeId,
    MorajeeTypeId, NazmTypeId, EtelaresaniTypeId, ArastegiTypeId, RezayatTypeId, UserId)
SELECT 1000 + n, 1000 + n / 5, PersonId, 1, MamorId, Prefix || Day, 6, 11, 23, 33, 43, 53, 63, 73, 1
FROM Donor JOIN Months USING (m) WHERE n % 10 = 0;

-- Every twentieth has a box, which has been emptied in each of the last twenty months.

CREATE TEMP TABLE Holder AS SELECT Donor.*, (1000 + n / 20) * 100 + 11 AS GholakId FROM Donor WHERE n % 20 = 0;
INSERT INTO Gholak (GholakId, GholakNo, GholakTypeId, GholakStateId, Year, CreateInfo)
SELECT GholakId, GholakId / 100, 11, 1, 1403, Stamp FROM Holder;
INSERT INTO GholakPerson (GholakPersonId, BranchId, GholakId, PersonId, TahvilGirandeh, StreetId, StreetRadif,
    GholakTakhliehTypeId, SabtDate, MamorSabtId, Address, Phone, Mobile, Year, CreateInfo)
SELECT PersonId, 1, GholakId, PersonId, Name || ' ' || Family, StreetId, 1 + n / 1000, 1, '1403/12/' || Day, MamorId,
    Address, Tell, Mobile, 1403, Stamp
FROM Holder;
INSERT INTO GholakRequest (GholakRequestId, BranchId, GholakRequestTypeId, GholakRequestStateId, PersonId, TahvilGirandeh,
    Address, StreetId, MamorId, GholakTypeId, GholakNo, GholakId, TahvilDone, SabtDate, Year, UserId, CreateInfo)
SELECT PersonId, 1, 1, 3, PersonId, Name || ' ' || Family, Address, StreetId, MamorId, 11, GholakId / 100, GholakId, 1,
    '1403/12/' || Day, 1403, 1, Stamp
FROM Holder;
INSERT INTO GholakGhabz (GholakGhabzId, GholakId, PersonId, Year, MonthTypeId, GholakTakhliehTypeId, Radif, Date,
    GholakGhabzStateId, Amount, MamorId, StreetId, StreetRadif, Name, Family, Address, Mobile, Tell, MatnId, Babat, PrintNo,
    PrintDate, TakhliehDate, ShomareshDate, VosoolUserId, CreateInfo, EditInfo)
SELECT ((Year * 100 + Month) * 100000000 + GholakId) * 10, GholakId, PersonId, Year, Month, 1,
    1000 + (Month - 1) * (donors / 20) + n / 20, Prefix || '01', 7, Amount, MamorId, StreetId, 1 + n / 1000, Name, Family,
    Address, Mobile, Tell, 1, 'تخليه قلك', 1, Prefix || '01', Prefix || Day, Prefix || Day, 1, Stamp, Stamp
FROM Months CROSS JOIN Holder CROSS JOIN Scale WHERE Months.m BETWEEN 30 AND 49 ORDER BY Months.m, n;

-- Every second has a paid receipt in each of the other three lines, under his own number.

CREATE TEMP TABLE Gift AS
SELECT Donor.*, Prefix || Day AS Date, Year, 10000 + n / 2 AS Serial, (1000 + n / 10 * 10) * 100 + 1 AS CeremonyId
FROM Donor JOIN Months USING (m) WHERE n % 2 = 0 ORDER BY n;

INSERT INTO Cash (CashId, CashNo, BranchId, PersonId, Ehdakonandeh, HesabId, GirandehId, Date, Year, CashStateId, Amount,
    AmountCreate, Babat, Tell, Mobile, Address, MamorId, UserId, PardakhtTypeId, VosoolDate, VosoolUserId, CreateInfo)
SELECT PersonId, Serial, 1, PersonId, Name || ' ' || Family, 1, 1, Date, Year, 2, Amount, Amount, 'صدقه', Tell, Mobile,
    Address, MamorId, 1, 1, Date, 1, Stamp
FROM Gift;

INSERT INTO ZebhEshterak (ZebhEshterakId, PersonId, Ehdakonandeh, GhabzTypeId, ZebhBabatId, AnimalTypeId, ZebhPrice,
    ZebhNumber, StreetId, MamorSabtId, InsertDate, Address, Tell, Mobile, CreateInfo)
SELECT Serial, PersonId, Name || ' ' || Family, 1, 0, 1, Amount, 1, StreetId, MamorId, Date, Address, Tell, Mobile, Stamp
FROM Gift WHERE n % 50 = 0;
INSERT INTO ZebhGhabz (ZebhGhabzId, ZebhGhabzNo, BranchId, PersonId, GhabzTypeId, MonthTypeId, Date, Year, ZebhGhabzStateId,
    Amount, AmountCreate, Number, Babat, Tell, Mobile, Address, MamorId, UserId, PardakhtTypeId, VosoolDate, VosoolUserId,
    CreateInfo)
SELECT PersonId, Serial, 1, PersonId, 7, 7, Date, Year, 2, Amount, Amount, 1, 'قرباني', Tell, Mobile, Address, MamorId, 1, 1,
    Date, 1, Stamp
FROM Gift;
INSERT INTO ZebhOrder (ZebhOrderId, ZebhGhabzId, BranchId, ZebhBabatId, AnimalTypeId, ZebhPrice, ZebhNumber, ZebhState,
    CreateInfo)
SELECT PersonId, PersonId, 1, 0, 1, Amount, 1, 1, Stamp FROM Gift;

CREATE TEMP TABLE Host AS SELECT CeremonyId, MIN(Name || ' ' || Family) AS Name, MIN(Date) AS Date FROM Gift GROUP BY CeremonyId;
INSERT INTO CeremonyOwner (CeremonyOwnerId, CeremonyOwnerName, RecordDate, BranchId) SELECT CeremonyId, Name, Date, 1 FROM Host;
INSERT INTO Ceremony (CeremonyId, BranchId, CeremonyTypeId, CeremonyOwnerId, PlaceId, CeremonyDate, CeremonyTime)
SELECT CeremonyId, 1, 1, CeremonyId, 101, Date, '15:00-16:30' FROM Host;
INSERT INTO OrderGhabz (OrderGhabzId, OrderGhabzNo, BranchId, PersonId, NahveSefareshId, Calculated, Date, Year,
    OrderGhabzStateId, Amount, AmountCreate, Number, Babat, Tell, Mobile, Address, MamorId, UserId, PardakhtTypeId,
    VosoolDate, VosoolUserId, CreateInfo)
SELECT PersonId, Serial, 1, PersonId, 1, 1, Date, Year, 2, Amount, Amount, 1, 'تاج گل', Tell, Mobile, Address, MamorId, 1, 1,
    Date, 1, Stamp
FROM Gift;
INSERT INTO ProductOrder (ProductOrderId, OrderGhabzId, BranchId, ProductId, CeremonyId, PersonName, ProductPrice,
    ProductOrderStateId, MamorId, CreateInfo)
SELECT PersonId, PersonId, 1, 1, CeremonyId, Name || ' ' || Family, Amount, 3, MamorId, Stamp FROM Gift;

-- Ledgers, deposits, logs and messages to match.

CREATE TEMP TABLE Payment AS
SELECT (1000 + ROW_NUMBER() OVER (ORDER BY Date, AccTypeId, ID)) * 100 + 1 AS AccId, Paid.*
FROM (SELECT 1 AS AccTypeId, EshterakGhabzId AS ID, EshterakId AS GroupID, PersonId, MamorId, G.Amount, VosoolDate AS Date, G.Year
      FROM EshterakGhabz G JOIN Eshterak USING (EshterakId) WHERE EshterakGhabzStateId = 4
      UNION ALL SELECT 2, GholakGhabzId, GholakId, PersonId, MamorId, Amount, ShomareshDate, Year FROM GholakGhabz
      UNION ALL SELECT n, PersonId, NULL, PersonId, MamorId, Amount, Date, Year
      FROM (SELECT PersonId, MamorId, Amount, Date, Year FROM Gift) Given, Counter WHERE n BETWEEN 4 AND 6) Paid
WHERE PersonId > 100000;
INSERT INTO PersonAcc (PersonAccId, BranchId, PersonId, AccTypeId, Amount, ID, GroupID, Date, Babat, Year, CreateInfo)
SELECT AccId, 1, PersonId, AccTypeId, Amount, ID, GroupID, Date, 'پرداخت قبض', Year, Stamp
FROM Payment, (SELECT Stamp FROM Donor LIMIT 1) Clerk;
INSERT INTO MamorAcc (MamorAccId, BranchId, MamorId, AccTypeId, Amount, ID, GroupID, Date, Babat, Year, CreateInfo)
SELECT AccId, 1, MamorId, AccTypeId, Amount, ID, GroupID, Date, 'پرداخت قبض', Year, Stamp
FROM Payment, (SELECT Stamp FROM Donor LIMIT 1) Clerk;
INSERT INTO Variz (VarizId, BranchId, MamorId, AccTypeId, Amount, PardakhtTypeId, Date, Year)
SELECT MIN(AccId), 1, MamorId, AccTypeId, SUM(Amount), 1, MAX(Date), Year
FROM Payment GROUP BY MamorId, AccTypeId, Year, SUBSTR(Date, 1, 7);

CREATE TEMP TABLE Event AS
SELECT (1000 + Donor.n * 3 + Counter.n) * 100 + 1 AS EventId, PersonId, Name, Mobile, Year, Prefix, Day
FROM Donor JOIN Months USING (m) CROSS JOIN Counter WHERE Counter.n <= 3 ORDER BY 1;
INSERT INTO Log (LogId, BranchId, Year, Mounth, Day, Time, PCName, UserId, Karbar, FormName, ActionName, TableIdName,
    TableIdValue, Work)
SELECT EventId, 1, SUBSTR(Prefix, 1, 4), SUBSTR(Prefix, 6, 2), Day, '10:30:00', 'OFFICE-1', 1, 'مهدي رضوي',
    'افزودن سفارش تاج گل', 'سفارش تاج گل', 'قبض تاج گل', PersonId, 'استند جديد ثبت شد'
FROM Event;
INSERT INTO LogData (LogDataId, BranchId, TableName, TableId, FieldName, OldValue, NewValue, Date, Karbar, UserId)
SELECT EventId, 1, 'Person', PersonId, 'تلفن همراه', '', Mobile, Prefix || Day, 'مهدي رضوي', 1 FROM Event;
INSERT INTO SMSSend (SMSId, BranchId, PersonId, Date, Time, Message, Mobile, RefId, State, PartName, ObjectName, ObjectId,
    SMSLine, Send)
SELECT EventId, 1, PersonId, Prefix || Day, '10:30:00', Name || ' گرامي، از همراهي شما سپاسگزاريم.', Mobile, EventId,
    (SELECT MIN(State) FROM SMSSend WHERE Send = 1 AND SMSId < 100000), 'Person', 'Person', PersonId, 30001405, 1
FROM Event;
