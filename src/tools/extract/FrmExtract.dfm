object FrmDataExtract: TFrmDataExtract
  Left = 727
  Top = 207
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = '数据抽取'
  ClientHeight = 456
  ClientWidth = 383
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poMainFormCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 56
    Top = 24
    Width = 65
    Height = 13
    AutoSize = False
    Caption = '源文件名'
  end
  object Label2: TLabel
    Left = 56
    Top = 48
    Width = 73
    Height = 13
    AutoSize = False
    Caption = '输出文件名'
  end
  object GridTrace: TStringGrid
    Left = 40
    Top = 80
    Width = 283
    Height = 281
    ColCount = 4
    FixedCols = 2
    RowCount = 30
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing]
    TabOrder = 0
  end
  object EdtSourceFile: TEdit
    Left = 128
    Top = 24
    Width = 137
    Height = 21
    TabOrder = 1
  end
  object Button1: TButton
    Left = 272
    Top = 24
    Width = 33
    Height = 21
    Caption = '浏览'
    TabOrder = 2
    OnClick = Button1Click
  end
  object EdtOutputFile: TEdit
    Left = 128
    Top = 48
    Width = 137
    Height = 21
    TabOrder = 3
  end
  object Button2: TButton
    Left = 272
    Top = 48
    Width = 33
    Height = 21
    Caption = '浏览'
    TabOrder = 4
    OnClick = Button2Click
  end
  object OK: TButton
    Left = 40
    Top = 384
    Width = 75
    Height = 25
    Caption = '确认'
    ModalResult = 1
    TabOrder = 5
    OnClick = OKClick
  end
  object Cancel: TButton
    Left = 144
    Top = 384
    Width = 75
    Height = 25
    Caption = '取消'
    ModalResult = 2
    TabOrder = 6
  end
  object Help: TButton
    Left = 240
    Top = 384
    Width = 75
    Height = 25
    Caption = '帮助'
    TabOrder = 7
  end
  object OpenDlg: TOpenDialog
    DefaultExt = '.sgy'
    Filter = 'SEGY数据(*.sgy,*.segy)|*.sgy;*.segy'
  end
end
