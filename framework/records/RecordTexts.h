#pragma once
// The Spanish and English texts of the record forms. They are compiled from
// translations/records_es.ts and records_en.ts into this library and answer
// for the language active in the module's language dispatcher at the moment a
// text is asked for, so the forms re-translate with every switch.
namespace morva::framework {

// Makes the texts available (once per application; later calls do nothing).
void installRecordFormTexts();

}  // namespace morva::framework
