-- The receipts of all five lines, paid or not, under the same columns. A column that a line lacks is NULL.
-- VosoolDate is set only while the receipt is paid: the tables keep a date, "0" or an empty text in other states too.
-- The NULLs are typed so that PostgreSQL carries a condition on the view into each line.

CREATE VIEW vw_AllGhabz AS
SELECT Ghabz.*,
       Ghabz.VosoolUserId AS UserId,
       NULLIF(TRIM(COALESCE(Users.Name, '') || ' ' || COALESCE(Users.Family, '')), '') AS VosoolUser,
       Hesab.HesabName,
       PardakhtType.PardakhtTypeName
FROM (
    SELECT CAST(1 AS BIGINT) AS AccTypeId, EshterakGhabzId AS GhabzID, EshterakGhabzId AS GhabzNo,
           EshterakGhabzStateName AS GhabzState,
           CASE WHEN EshterakGhabzStateId = 4 THEN VosoolDate END AS VosoolDate,
           Eshterak.EhdaKonandeh AS Ehdakonandeh, CAST(NULL AS BIGINT) AS HesabId,
           AmountCreate, PardakhtTypeId, CAST(NULL AS TEXT) AS PardakhtCmnt, EbtalDate,
           PersonId, Date, EshterakGhabz.Year AS Year, EshterakGhabz.Amount AS Amount, Babat, Cmnt,
           PrintNo, PrintDate, VosoolUserId, MamorId,
           Tell, EshterakGhabz.Mobile AS Mobile, EshterakGhabz.Address AS Address
    FROM EshterakGhabz
    JOIN Eshterak USING (EshterakId)
    LEFT JOIN EshterakGhabzState USING (EshterakGhabzStateId)

    UNION ALL
    SELECT CAST(2 AS BIGINT), GholakGhabzId, GholakGhabzId, GholakGhabzStateName,
           CASE WHEN GholakGhabzStateId = 7 THEN ShomareshDate END,
           CAST(NULL AS TEXT), CAST(NULL AS BIGINT),
           CAST(NULL AS BIGINT), CAST(NULL AS BIGINT), CAST(NULL AS TEXT), CAST(NULL AS TEXT),
           PersonId, Date, Year, Amount, Babat, Cmnt, PrintNo, PrintDate, VosoolUserId, MamorId, Tell, Mobile, Address
    FROM GholakGhabz
    LEFT JOIN GholakGhabzState USING (GholakGhabzStateId)

    UNION ALL
    SELECT CAST(4 AS BIGINT), CashId, CashNo, CashStateName,
           CASE WHEN CashStateId = 2 THEN VosoolDate END,
           Ehdakonandeh, HesabId,
           AmountCreate, PardakhtTypeId, PardakhtCmnt, EbtalDate,
           PersonId, Date, Year, Amount, Babat, Cmnt, PrintNo, PrintDate, VosoolUserId, MamorId, Tell, Mobile, Address
    FROM Cash
    LEFT JOIN CashState USING (CashStateId)

    UNION ALL
    SELECT CAST(5 AS BIGINT), OrderGhabzId, OrderGhabzNo, OrderGhabzStateName,
           CASE WHEN OrderGhabzStateId = 2 THEN VosoolDate END,
           CAST(NULL AS TEXT), CAST(NULL AS BIGINT),
           AmountCreate, PardakhtTypeId, PardakhtCmnt, EbtalDate,
           PersonId, Date, Year, Amount, Babat, Cmnt, PrintNo, PrintDate, VosoolUserId, MamorId, Tell, Mobile, Address
    FROM OrderGhabz
    LEFT JOIN OrderGhabzState USING (OrderGhabzStateId)

    UNION ALL
    SELECT CAST(6 AS BIGINT), ZebhGhabzId, ZebhGhabzNo, ZebhGhabzStateName,
           CASE WHEN ZebhGhabzStateId = 2 THEN VosoolDate END,
           CAST(NULL AS TEXT), CAST(NULL AS BIGINT),
           AmountCreate, PardakhtTypeId, PardakhtCmnt, EbtalDate,
           PersonId, Date, Year, Amount, Babat, Cmnt, PrintNo, PrintDate, VosoolUserId, MamorId, Tell, Mobile, Address
    FROM ZebhGhabz
    LEFT JOIN ZebhGhabzState USING (ZebhGhabzStateId)
) AS Ghabz
LEFT JOIN Users ON Users.UserId = Ghabz.VosoolUserId
LEFT JOIN Hesab ON Hesab.HesabId = Ghabz.HesabId
LEFT JOIN PardakhtType ON PardakhtType.PardakhtTypeId = Ghabz.PardakhtTypeId;

-- The shift report reads the view by VosoolDate. Each index repeats the expression of its line above.
CREATE INDEX EshterakGhabz_Paid ON EshterakGhabz ((CASE WHEN EshterakGhabzStateId = 4 THEN VosoolDate END));
CREATE INDEX GholakGhabz_Paid ON GholakGhabz ((CASE WHEN GholakGhabzStateId = 7 THEN ShomareshDate END));
CREATE INDEX Cash_Paid ON Cash ((CASE WHEN CashStateId = 2 THEN VosoolDate END));
CREATE INDEX OrderGhabz_Paid ON OrderGhabz ((CASE WHEN OrderGhabzStateId = 2 THEN VosoolDate END));
CREATE INDEX ZebhGhabz_Paid ON ZebhGhabz ((CASE WHEN ZebhGhabzStateId = 2 THEN VosoolDate END));
