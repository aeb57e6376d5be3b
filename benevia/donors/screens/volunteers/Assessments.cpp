#include "donors/screens/volunteers/Assessments.h"

#include "donors/records/Volunteers.h"

using volunteers::codes;

Assessments::Assessments(Form* form, bool required)
    : family(form, "FamilyTypeCombo", "شرایط خانوادگی :", codes("FamilyType"),
             {.column = "FamilyTypeId", .required = required}),
      social(form, "SocialTypeCombo", "روابط اجتماعی:", codes("SocialType"),
             {.column = "SocialTypeId", .required = required}),
      cultural(form, "CulturalTypeCombo", "شرایط فرهنگی:", codes("CulturalType"),
               {.column = "CultureTypeId", .required = required}),
      cover(form, "CoverTypeCombo", "شرایط ظاهری:", codes("CoverType"),
            {.column = "CoverTypeId", .required = required}),
      financial(form, "FinancialTypeCombo", "شرایط مالی:", codes("FinancialType"),
                {.column = "FinancialTypeId", .required = required})
{
}
