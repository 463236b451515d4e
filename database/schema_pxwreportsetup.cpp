// Report setup (alias pxwreportsetup): the model-variable catalogue, output-table definitions, user
// variables, unit classes and units, the ranges table, the report store and its data dictionary.

#include "database/schema_fields.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

void AddReportSetupTables(std::vector<TableDef>& out) {
  const char* const r = Alias::pxwreportsetup;

  // A variable is known by its source unit and name; the "0scanstamp" row carries the catalogue stamp.
  out.push_back({"modvars", r,
                 Fields{Alpha("Name", 20), Alpha("Description", 240), Alpha("UnitClassName", 20),
                        Alpha("SourceUnit", 20), Alpha("DisplayLabel", 50), Alpha("DisplayFormat", 30),
                        AutoInc("ANum"), Alpha("Dimensions", 1), Short("Dim1"), Short("Dim2"), Short("FieldSize"),
                        Alpha("DataType", 15), Alpha("User", 3), Short("MemoryIndex"), Alpha("Valid", 3),
                        Logical("UserTF")},
                 {Primary("SourceUnit;Name"), Unique("ANumNdx", "ANum")}});

  out.push_back({"outputtable", r,
                 Fields{Alpha("OutputTableName", 20), AutoInc("OutputTableNum"), Short("Frequency"), Alpha("Basis", 10),
                        Logical("Enabled"), Alpha("Description", 80), Short("ArrayLimit"),
                        Alpha("StandardorNonStandard", 20), Alpha("ReportType", 20), Logical("SendInfoToRtField"),
                        Alpha("TableAlias", 20), Alpha("UnitsofOutput", 20)},
                 {Primary("OutputTableNum")}});

  out.push_back({"columns", r,
                 Fields{Long("OutputTableNum"), Long("ColumnNum"), AutoInc("ColID"), Alpha("ArrayorIndividual", 20),
                        Long("VNum"), Long("ANum"), Short("NSIndex1"), Short("NSIndex2"), Short("CMemoryIndex"),
                        Alpha("CSourceUnit", 20), Alpha("CName", 20), Alpha("CDisplayLabel", 30), Short("CIndex1"),
                        Short("CIndex2"), Alpha("CStandardArrayorIndivid", 10), Short("CNSMemoryIndex"),
                        Alpha("CNSName", 20), Alpha("CNSSourceUnit", 20), Alpha("CNSDisplayLabel", 30),
                        Alpha("CUserUnits", 20), Alpha("CDataType", 20), Short("CDecimalPlaces"),
                        Num("CAmountInStandardUnits")},
                 {Primary("OutputTableNum;ColumnNum;ColID")}});

  out.push_back({"uservars", r,
                 Fields{Alpha("Name", 30), Short("Index1"), Short("Index2"), Alpha("ArrayorIndividual", 10),
                        AutoInc("VNum"), Alpha("DisplayLabel", 30)},
                 {Primary("VNum")}});

  out.push_back({"baseunits", r,
                 Fields{AutoInc("UnitClassNum"), Alpha("UnitClassName", 20, Required), Alpha("UnitFieldName", 20),
                        Alpha("StdUnit", 20), Alpha("UserUnits", 20), Num("AmountInStandardUnit"),
                        Short("DecimalPlaces"), Alpha("Notes", 100)},
                 {Primary("UnitClassNum"), Secondary("by unitclassname", "UnitClassName")}});

  out.push_back({"units", r,
                 Fields{Short("UnitClassNum"), AutoInc("UnitNum"), Alpha("UnitText", 20, Required),
                        Num("AmountInStandardUnit", Required)},
                 {Primary("UnitClassNum;UnitNum"), Secondary("ByUnitText", "UnitText;UnitClassNum")}});

  // One table serves both layouts: the bounds are stored in standard units (StdMinValue, StdMaxValue)
  // and served in user units under the older names rtMinValue, rtMaxValue and rtDisplayFormat.
  out.push_back({"ranges", r,
                 Fields{Alpha("RtTableName", 30), Alpha("RtFieldName", 30), AutoInc("RtFldNum"), Alpha("RtHint", 100),
                        Alpha("UnitClassName", 20), Num("StdMinValue"), Num("StdMaxValue"),
                        Alpha("RtDisplayLabel", 20), Alpha("RtDisplayFormatold", 20), Alpha("RtErrorMessage", 80)},
                 {Primary("RtTableName;RtFieldName")}});

  out.push_back({"rbItem", r,
                 Fields{AutoInc("ItemId"), Long("FolderId"), Alpha("Name", 60), Long("Size"), Long("ItemType"),
                        Stamp("Modified"), Stamp("Deleted"), Blob("Template")},
                 {Primary("ItemId"), Secondary("ByFolderTypeName", "FolderId;ItemType;Name")}});
  out.push_back({"rbFolder", r, Fields{AutoInc("FolderId"), Alpha("Name", 60), Long("ParentId")}, {Primary("FolderId")}});
  out.push_back({"rbTable", r, Fields{Alpha("TableName", 60), Alpha("TableAlias", 60), Alpha("Locked", 5)},
                 {Primary("TableName")}});
  out.push_back({"rbField", r,
                 Fields{Alpha("TableName", 60), Alpha("FieldName", 60), Alpha("FieldAlias", 60), Alpha("Selectable", 1),
                        Alpha("Searchable", 1), Alpha("Sortable", 1), Alpha("DataType", 60), Alpha("AutoSearch", 1),
                        Alpha("Mandatory", 1)},
                 {Primary("TableName;FieldName")}});
  out.push_back({"RBJOIN", r,
                 Fields{Alpha("TableName1", 60), Alpha("TableName2", 60), Alpha("JoinType", 60),
                        Alpha("FieldNames1", 255), Alpha("FieldNames2", 255), Alpha("Operators", 60)},
                 {Primary("TableName1;TableName2")}});

  // The wording of the data-set validation messages, by message key.
  out.push_back({"inputerrors", r, Fields{Alpha("screenID", 60), Memo("richtext")}, {Primary("screenID")}});

  // Field dictionary of the optimiser result graphs.
  out.push_back({"tvfield", r,
                 Fields{Alpha("FieldAlias", 60), Alpha("TableName", 20), Alpha("FieldName", 30), Long("Subreport")},
                 {Primary("TableName;FieldName;Subreport")}});
  out.push_back({"tvsubreport", r, Fields{Alpha("SubReportName", 100), AutoInc("SubReportNum")},
                 {Primary("SubReportNum")}});
}

}  // namespace database::detail
