#pragma once

namespace morva::db {

// Types of fields and parameters as the module sees them.
//   String   -> QString        Integer  -> qlonglong     Float -> double
//   Boolean  -> bool           DateTime -> QDateTime     Blob  -> QByteArray
enum class DataType { Unknown, String, Integer, Float, Boolean, DateTime, Blob };

// Data set states.
enum class DataSetState { Inactive, Browse, Edit, Insert };

}  // namespace morva::db
