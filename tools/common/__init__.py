"""Helpers the data generators share: template nodes (ui) and the CSV tables under assets/tables (tables)."""
